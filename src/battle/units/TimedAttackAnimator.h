#pragma once

#include "battle/frame/views/Animators.h"
#include "ui/animation/AnimationStateReader.h"
#include "ui/animation/AnimatorWrapper.h"

namespace battle {

/// Plays the "Attack" state at the speed that makes its blow land when the ability casts.
class TimedAttackAnimator : public ui::AnimatorWrapper, public IAttackAnimator, public ui::IAnimationStateReader {
public:
    static constexpr float TransitionDuration = 0.1f;

    void PlayAttack(std::optional<float> castTime) override;
    void EnteredState(const std::string& state, float eventTime) override;
    void ExitedState(const std::string&) override {}

private:
    float _attackTransitionDuration = TransitionDuration;
    std::optional<float> _attackCastTime;

    FIELDS(_attackTransitionDuration)
};

} // namespace battle
