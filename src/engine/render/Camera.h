#pragma once

#include "engine/platform/Display.h"
#include "engine/render/Projection.h"
#include "engine/scene/Component.h"

namespace engine {

struct Ray {
    Vector3 Origin;
    Vector3 Direction;
};

/// A picture that a camera draws into and a `RawImage` shows.
class RenderTexture final : public Component {
public:
    Vector2 Resolution() const { return _resolution; }

private:
    Vector2 _resolution{512};

    FIELDS(_resolution)
};

/// An orthographic view along its object's forward axis; a rotation of "50 0 0" tilts it toward the ground.
/// It always shows the same width, so a taller screen sees more. Screen points are pixels from the lower left corner.
class Camera final : public Component {
public:
    /// The first enabled camera marked `main`, or null.
    static Camera* Main();

    /// z is the distance in front of the camera, in both.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const;
    /// Where that ray meets the level plane at `height`; its origin when it never does.
    Vector3 ScreenToGround(Vector2 screen, float height = 0) const;
    Projection View() const;

    /// World units across the screen.
    float ViewWidth() const { return _viewWidth; }
    void SetViewWidth(float width) { _viewWidth = width; }

    int LayerMask() const;
    void SetLayerMask(int mask) { _mask = mask; }
    /// Higher ones draw later.
    int Depth() const { return _depth; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }
    RenderTexture* Target() const { return _target.Get(); }
    bool IsScreenSpace() const { return _screenSpace; }

private:
    bool _main = false;
    /// The interface's camera: it draws nothing, and its world points are screen points.
    bool _screenSpace = false;
    float _viewWidth = 15;
    int _depth = 0;
    Color _background = Color::Clear();
    /// Layer names. It sees `_layers` (all, when that is empty) less `_hiddenLayers`.
    std::vector<std::string> _layers;
    std::vector<std::string> _hiddenLayers;
    OptionalRef<RenderTexture> _target;
    std::optional<int> _mask;

    FIELDS(_main, _screenSpace, _viewWidth, _depth, _background, _layers, _hiddenLayers, _target)
};

} // namespace engine
