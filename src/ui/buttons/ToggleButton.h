#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/tween/Tween.h"
#include "ui/buttons/ButtonListener.h"

namespace ui {

/// An on/off switch. A tap asks its owner to make the change, and the knob slides to the state that the owner reports.
class ToggleButton final : public Component {
public:
    static constexpr bool NeedsRect = true;

    /// Places the knob at once.
    void Initialize(bool isEnabled);
    /// The predicate makes the change and returns the new state.
    void SetClickAction(std::function<bool()> isEnabledClickAction);
    bool IsToggled() const { return _isToggled; }

private:
    void Toggle(bool isEnabled);
    void PlaceKnob(float value);

    Ref<ButtonListener> _button;
    Ref<Slider> _slider;
    /// Their materials blend from the off look to the on look as the knob moves.
    std::vector<Ref<Image>> _transitionImages;
    float _animationDuration = 0.15f;
    Curve _animationEase = Curve::EaseInOut(0, 0, 1, 1);
    Tween _animation;
    bool _isToggled = false;

    FIELDS(_button, _slider, _transitionImages, _animationDuration, _animationEase)
};

} // namespace ui
