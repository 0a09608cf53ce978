/*
 * Mixes the colour that a renderer adds. Status colours form a list whose last entry is the base,
 * and OnUpdate blends from that base toward the flash colour. SetupColor, ResetColor, Setup and
 * Clear all go through Reset, so a status change also cuts a running flash short.
 */
#include "battle/frame/views/ColorChanger.h"

#include "battle/frame/views/Registrars.h"
#include "engine/render/Renderer.h"

namespace battle {

REGISTER_COMPONENT(ColorChanger)
DEFINE_REGISTRAR(ColorChangerRegistrar, ColorChanger, battle::ColorChanger, ColorChanger)

void ColorChanger::SetupColor(Color statusColor) {
    _currentColors.push_back(statusColor);
    Reset();
}

void ColorChanger::ResetColor(Color statusColor) {
    // With green and then blue set, taking back green leaves blue showing, and taking back blue
    // brings green back. An unknown colour removes nothing.
    if (const auto found = std::ranges::find(_currentColors, statusColor); found != _currentColors.end())
        _currentColors.erase(found);
    Reset();
}

void ColorChanger::Setup(Color color, const Curve& curve, float seconds) {
    Reset();
    _targetColor = color;
    _colorCurve = curve;
    _changeTime = seconds;
    // A time of zero starts no flash, which also keeps OnUpdate from dividing by zero.
    _isChanging = seconds > 0;
}

void ColorChanger::Reset() {
    _isChanging = false;
    _currentTime = 0;
    _rendererComponent->SetAddedColor(GetCurrentBaseColor());
}

void ColorChanger::Clear() {
    _currentColors.clear();
    Reset();
}

void ColorChanger::OnUpdate() {
    if (!_isChanging)
        return;
    // Capped so that the last step evaluates the curve at exactly 1: with 0.2 s in all, 0.15 + 0.1
    // becomes 0.2. The colour of that step stays until the next Reset, so a curve that ends at 0
    // returns to the base by itself.
    _currentTime = std::min(_currentTime + Time::DeltaTime(), _changeTime);
    const float weight = _colorCurve.Evaluate(_currentTime / _changeTime);
    _rendererComponent->SetAddedColor(math::Lerp(GetCurrentBaseColor(), _targetColor, weight));
    _isChanging = !math::Approximately(_currentTime, _changeTime);
}

} // namespace battle
