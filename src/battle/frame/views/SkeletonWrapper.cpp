/*
 * Finds the wrapped figure on first use and, for the world variant, starts or clears clips on its
 * animation state.
 */
#include "battle/frame/views/SkeletonWrapper.h"

namespace battle {

REGISTER_COMPONENT(WorldSkeletonWrapper)
REGISTER_COMPONENT(UiSkeletonWrapper)

engine::Figure& SkeletonWrapper::Runtime() const {
    if (!_runtime)
        _runtime = Object().RequireComponent<engine::Figure>();
    return *_runtime;
}

std::string WorldSkeletonWrapper::AnimationName() const {
    return Runtime().CurrentAnimation();
}

void WorldSkeletonWrapper::SetAnimationName(const std::string& name) {
    Initialize(false);
    // An empty name means no clip, so it clears the figure instead of looking up a nameless
    // animation.
    if (name.empty())
        Clear();
    else
        AnimationState().SetAnimation(name, Loop());
}

void WorldSkeletonWrapper::Clear() {
    if (!Valid())
        return;
    AnimationState().Clear();
    Skeleton().ResetPose();
}

} // namespace battle
