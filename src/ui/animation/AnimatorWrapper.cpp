/*
 * Plays animator states and turns their length or their events into tasks to await. The wait for
 * an event rests on one stored completion source, which WaitForEvent sets up, the next event
 * fulfils and destruction cancels.
 */
#include "ui/animation/AnimatorWrapper.h"

#include "framework/tasks/TaskUtils.h"

namespace ui {

REGISTER_COMPONENT(AnimatorWrapper)

float AnimatorWrapper::GetDurationForAnimation(std::string_view state) const {
    return Animator().Duration(state);
}

void AnimatorWrapper::SetAnimationToEnd(std::string_view state) {
    Animator().Play(state, 1);
}

void AnimatorWrapper::PlayAnimation(std::string_view state, float normalizedTime) {
    Animator().Play(state, normalizedTime);
}

void AnimatorWrapper::PlayAnimationCrossFade(std::string_view state, float transitionDuration) {
    // The animator gets an absolute time: 0.25 with a state of length 2 gives a fade of 0.5.
    Animator().CrossFade(state, transitionDuration * GetDurationForAnimation(state));
}

Task<> AnimatorWrapper::PlayAnimationAndWait(std::string state, bool useCross, CancellationToken token) {
    const float duration = GetDurationForAnimation(state);
    if (useCross)
        PlayAnimationCrossFade(state, 0);
    else
        PlayAnimation(state);
    // The delay must follow the animator's clock, or slowed game time would pull the two apart.
    co_await (Animator().IsUnscaled() ? DelayUnscaled(duration, token) : Delay(duration, token));
}

Task<std::string> AnimatorWrapper::WaitForEvent() {
    _events = Animator().EventRaised.Subscribe([this](const std::string& name) { Animation_CustomEvent(name); });
    _gotAnimationEventCs = TaskUtils::CreateTaskCs(_gotAnimationEventCs);
    return _gotAnimationEventCs->Wait();
}

void AnimatorWrapper::SetSpeed(const std::string& speedParameter, float castTime, float eventTime) {
    // An event at 0.6 wanted after 0.3 gives speed 2. A cast time of 0 or less leaves the
    // parameter unchanged.
    if (castTime > 0)
        Animator().SetFloat(speedParameter, eventTime / castTime);
}

void AnimatorWrapper::OnDestroy() {
    if (auto pending = std::exchange(_gotAnimationEventCs, std::nullopt))
        pending->TrySetCanceled();
}

void AnimatorWrapper::Animation_CustomEvent(const std::string& name) {
    // Events raised while nobody waits are dropped.
    if (_gotAnimationEventCs && _gotAnimationEventCs->IsPending())
        TaskUtils::SetResultForTaskCs(*_gotAnimationEventCs, name);
}

} // namespace ui
