/*
 * Plays the cloud animation for a change of world, with `_cts` holding a value while one is
 * running.
 */
#include "app/world/WorldAnimator.h"

namespace app {

REGISTER_COMPONENT(WorldAnimator)

Task<> WorldAnimator::AnimateWorldChange(WorldType worldType) {
    Launch(PlayTransition(worldType == WorldType::City ? "Clouds_Open_City" : "Clouds_Open_Castle"));
    co_await WaitUntil([this] { return !IsAnimating(); });
}

Task<> WorldAnimator::PlayTransition(std::string state) {
    const float duration = GetDurationForAnimation(state);
    Animator().SetEnabled(true);
    PlayAnimation(state);

    // The earlier wait must be cancelled first, because `emplace` destroys the source it belongs
    // to.
    if (_cts)
        _cts->Cancel();
    co_await Delay(duration, _cts.emplace().Token());

    _cts.reset();
    SetAnimationToEnd(state);
    Animator().SetEnabled(false);
}

} // namespace app
