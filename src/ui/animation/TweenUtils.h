#pragma once

#include "engine/tween/Tweens.h"
#include "framework/Prelude.h"

namespace ui {

class TweenUtils {
public:
    /// Waits for the tween to end. Cancelling completes the tween at once and is not an error.
    static Task<> AsyncWaitForCompletion(Tween tween, CancellationToken token = {});
};

/// Holds at most one running sequence.
class AnimationTween {
public:
    /// Ends when the sequence completes or is killed.
    Task<> StartAnimation(const Tween& sequence);
    /// Jumps the running sequence to its end.
    void CancelAnimation() { _animation.Complete(); }
    bool IsAnimating() const { return _animation.IsActive(); }

private:
    Tween _animation;
};

/// A progress from 0 (hidden) to 1 (shown) that can turn round midway; a call in the direction that it is already
/// going is ignored.
class InterruptibleTweener final : public Tracked {
public:
    enum class State { Initial, Hidden, Showing, Shown, Hiding };

    InterruptibleTweener(std::function<void(bool)> setActive, std::function<void(float)> applyAnimationValue,
                         std::optional<Ease> ease = std::nullopt);

    void Show(float duration, bool isInstant = false);
    void Hide(float duration, bool isInstant = false);

private:
    void Apply(float progress);
    Tween TweenTo(float progress, float seconds);
    void HideAtOnce();

    std::function<void(bool)> _setActive;
    std::function<void(float)> _applyAnimationValue;
    Ease _ease;
    State _state = State::Initial;
    Tween _tweener;
    float _shownProgress = 0;
};

} // namespace ui
