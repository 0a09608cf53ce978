#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {

/// A value along a horizontal track. `_fill` spans its parent up to the value and `_handle` sits there in its parent.
class Slider final : public Component, public IPointerDownHandler, public IDragHandler {
public:
    static constexpr bool NeedsRect = true;

    float Value() const { return _value; }
    /// Clamps to the range, and raises `ValueChanged` if that is a change.
    void SetValue(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float min, float max);
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool isInteractable) { _interactable = isInteractable; }

    Event<float> ValueChanged;

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool WantsDrag(const PointerEvent&) const override { return _interactable; }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { ShowValue(); }
    void ShowValue();

    OptionalRef<SceneObject> _fill;
    OptionalRef<SceneObject> _handle;
    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    bool _interactable = true;

    FIELDS(_fill, _handle, _minValue, _maxValue, _value, _wholeNumbers, _interactable)
};

} // namespace engine
