/*
 * Moves a switch's knob and blends its images along with it. A tap runs the owner's predicate, and
 * its result, not the tap, decides where the knob slides.
 */
#include "ui/buttons/ToggleButton.h"

namespace ui {

REGISTER_COMPONENT(ToggleButton)

void ToggleButton::Initialize(bool isEnabled) {
    // A slide still running would move the knob away again.
    _animation.Kill();
    _isToggled = isEnabled;
    // The slider only displays; taps come through the button.
    _slider->SetInteractable(false);
    PlaceKnob(isEnabled ? 1 : 0);
}

void ToggleButton::SetClickAction(std::function<bool()> isEnabledClickAction) {
    _button->SetClickAction([this, change = std::move(isEnabledClickAction)] {
        if (change)
            Toggle(change());
    });
}

void ToggleButton::Toggle(bool isEnabled) {
    // The owner's change may have destroyed this switch.
    if (!IsAlive())
        return;
    _isToggled = isEnabled;
    _animation.Kill();
    // Starts where the knob stands, so a tap in mid-slide turns it around smoothly.
    _animation = Tween::Value(*this, _slider->Value(), isEnabled ? 1.0f : 0.0f, _animationDuration,
                              [this](float value) { PlaceKnob(value); });
    _animation.SetEase(_animationEase).SetUnscaled();
}

void ToggleButton::PlaceKnob(float value) {
    _slider->SetValue(value);
    for (const Ref<Image>& image : _transitionImages)
        image->GetMaterial().SetFloat("_TransitionProgress", _slider->Value());
}

} // namespace ui
