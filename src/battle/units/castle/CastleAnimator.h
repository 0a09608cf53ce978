#pragma once

#include "battle/frame/views/Animators.h"
#include "ui/animation/AnimatorWrapper.h"

namespace battle {

/// Shows the castle being hit and healed.
class CastleAnimator final : public ui::AnimatorWrapper, public IAbilityTakenAnimator {
public:
    void PlayAppear() override {}
    void PlayAbilityTaken(const std::string& targetVfx) override;
    void PlayDeath() override {}

    void PlayHeal();

private:
    Ref<SceneObject> _healFx;

    FIELDS(_healFx)
};

} // namespace battle
