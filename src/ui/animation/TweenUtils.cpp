/*
 * Waits for tweens and runs a show and hide progress that can reverse midway. The tweener keeps
 * the progress it has reached, so a reversal starts where the killed tween stopped and takes only
 * a matching share of the duration.
 */
#include "ui/animation/TweenUtils.h"

namespace ui {

Task<> TweenUtils::AsyncWaitForCompletion(Tween tween, CancellationToken token) {
    while (tween.IsActive() && !token.IsCancelled())
        co_await NextFrame();
    tween.Complete();
}

Task<> AnimationTween::StartAnimation(const Tween& sequence) {
    _animation = sequence;
    return sequence.Wait();
}

InterruptibleTweener::InterruptibleTweener(std::function<void(bool)> setActive,
                                           std::function<void(float)> applyAnimationValue, std::optional<Ease> ease)
    : _setActive(std::move(setActive)),
      _applyAnimationValue(std::move(applyAnimationValue)),
      _ease(ease.value_or(Ease::Linear)) {}

void InterruptibleTweener::Show(float duration, bool isInstant) {
    if (_state == State::Showing || _state == State::Shown)
        return;
    // The old tween must not live on, as its completion would set a state that no longer holds.
    _tweener.Kill();
    if (isInstant) {
        Apply(1);
        _state = State::Shown;
    } else {
        // When a hide is interrupted, the progress is kept to avoid a jump back to 0.
        if (_state != State::Hiding)
            Apply(0);
        // Turned round at 0.25 with a duration of 2, the rest takes 1.5.
        _tweener = TweenTo(1, (1 - _shownProgress) * duration).OnComplete([this] { _state = State::Shown; });
        _state = State::Showing;
    }
    _setActive(true);
}

void InterruptibleTweener::Hide(float duration, bool isInstant) {
    if (_state == State::Hidden || _state == State::Hiding)
        return;
    _tweener.Kill();
    if (isInstant) {
        HideAtOnce();
        return;
    }
    _tweener = TweenTo(0, _shownProgress * duration).OnComplete([this] { HideAtOnce(); });
    _state = State::Hiding;
}

void InterruptibleTweener::Apply(float progress) {
    _shownProgress = progress;
    _applyAnimationValue(progress);
}

Tween InterruptibleTweener::TweenTo(float progress, float seconds) {
    return Tween::Value(*this, _shownProgress, progress, seconds, [this](float value) { Apply(value); }).SetEase(_ease);
}

void InterruptibleTweener::HideAtOnce() {
    Apply(0);
    // Set before the callback, so that a Show called from inside it starts from Hidden.
    _state = State::Hidden;
    _setActive(false);
}

} // namespace ui
