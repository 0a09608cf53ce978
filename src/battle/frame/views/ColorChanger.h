#pragma once

#include "engine/tween/Curve.h"
#include "framework/Prelude.h"

namespace engine {
class Renderer;
}

namespace battle {

/// Adds colour to a unit: a lasting one for its newest status, and a short flash when it is hit. Black adds none.
class ColorChanger final : public Component {
public:
    void SetupColor(Color statusColor);
    /// Takes back one `SetupColor` of that colour.
    void ResetColor(Color statusColor);

    /// Flashes toward `color`, by the weight that the curve gives over 0 to 1.
    void Setup(Color color, const Curve& curve, float seconds);
    bool IsChanging() const { return _isChanging; }

    /// Stops the flash.
    void Reset();
    /// Stops the flash and drops every status colour.
    void Clear();

    Color GetCurrentBaseColor() const { return _currentColors.empty() ? _baseDefaultColor : _currentColors.back(); }

private:
    void OnUpdate() override;

    Ref<Renderer> _rendererComponent;
    Color _baseDefaultColor = Color::Black();
    std::vector<Color> _currentColors;
    Color _targetColor;
    Curve _colorCurve;
    float _currentTime = 0;
    float _changeTime = 0;
    bool _isChanging = false;

    FIELDS(_rendererComponent, _baseDefaultColor)
};

} // namespace battle
