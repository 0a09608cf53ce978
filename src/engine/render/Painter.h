#pragma once

#include "engine/core/Event.h"
#include "engine/platform/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Projection.h"

#include <span>

namespace engine {

class Atlas;
struct AtlasRegion;

/// A corner of a triangle: screen pixels, and fractions of the sprite from its lower left corner.
struct MeshVertex {
    Vector2 Position;
    Vector2 Uv;
    Color Tint;
};

/// What renderers draw with. It gathers their triangles into as few calls to the display as it can.
/// Wherever it takes a sprite, none stands for plain white.
class Painter {
public:
    static constexpr Rect WholeSprite{Vector2(0), Vector2(1)};

    Painter(IDisplay& display, Atlas& atlas, Vector2 targetSize);

    /// How the renderer being drawn is seen: through its camera, or as it is on a screen canvas.
    const Projection& View() const { return _view; }

    /// Stretches the sprite over a rectangle of the plane.
    void DrawSprite(const Sprite& sprite, const Plane& plane, const Rect& area, const Paint& paint);
    /// Draws every three vertices as a triangle. `scale` is about how many screen pixels a pixel of the sprite covers.
    void DrawMesh(const Sprite& sprite, std::span<const MeshVertex> triangles, float scale, const Paint& paint);
    /// The pen is on the baseline; it, `size` and `outline` are in the plane's units.
    void DrawGlyph(Font font, char32_t character, const Plane& plane, Vector2 pen, float size, float outline,
                   Color color);
    void DrawTexture(ITexture& texture, const Plane& plane, const Rect& area, Color tint);

    /// The two triangles that show `part` of a sprite over a rectangle of the plane.
    static std::array<MeshVertex, 6> Quad(const Plane& plane, const Rect& area, const Rect& part = WholeSprite);

    /// Sets how whatever comes next is seen, faded and clipped.
    void Prepare(const Projection& view, float alpha, const Rect& clip);
    void Flush();
    int DrawCalls() const { return _drawCalls; }

private:
    bool IsVisible(std::span<const MeshVertex> triangles) const;
    void Add(const AtlasRegion& region, std::span<const MeshVertex> triangles, Color tint, bool isAdditive);

    IDisplay& _display;
    Atlas& _atlas;
    Vector2 _targetSize;
    Projection _view;
    float _alpha = 1;
    Rect _clip;
    ITexture* _texture = nullptr;
    std::vector<DisplayVertex> _vertices;
    int _drawCalls = 0;
    Subscription _atlasClearing;
};

} // namespace engine
