/*
 * Converts between a value and a place on the track. A press or drag becomes a value in `OnDrag`,
 * and `SetValue` limits it, has `ShowValue` move the fill and handle, and then tells the
 * listeners.
 */
#include "engine/canvas/Slider.h"

#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER_COMPONENT(Slider)

void Slider::SetValue(float value) {
    // Clamping comes last, so rounding cannot leave the range.
    value = math::Clamp(_wholeNumbers ? std::round(value) : value, _minValue, _maxValue);
    const bool isChange = std::exchange(_value, value) != value;
    ShowValue();
    // Listeners are called at the end, when the value and its picture already agree.
    if (isChange)
        ValueChanged.Invoke(value);
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!_interactable || event.Button != PointerButton::Left)
        return;
    // The handle's anchors are fractions of its parent, so the pointer is measured against that
    // same rectangle.
    const Rect track = (_handle && _handle->Parent() ? *_handle->Parent() : Object()).WorldRect();
    SetValue(math::Lerp(_minValue, _maxValue, math::InverseLerp(track.Min.x, track.Max.x, event.Position.x)));
}

void Slider::ShowValue() {
    const float fraction = math::InverseLerp(_minValue, _maxValue, _value);
    const auto anchorAcross = [](SceneObject& rect, float left, float right) {
        rect.SetAnchors({left, rect.Layout().AnchorMin.y}, {right, rect.Layout().AnchorMax.y});
    };
    if (_fill)
        anchorAcross(*_fill, 0, fraction);
    if (_handle)
        anchorAcross(*_handle, fraction, fraction);
}

} // namespace engine
