#pragma once

#include "battle/frame/views/Animators.h"
#include "battle/units/TimedAttackAnimator.h"

namespace data {
class VfxFactory;
}

namespace battle {

class FxContainer;

/// Animates a unit that walks, fights and falls on the battlefield.
class CharacterAnimator final : public TimedAttackAnimator, public IAbilityTakenAnimator, public IMovementAnimator {
public:
    static void SetVfxFactory(data::VfxFactory& vfx);

    void PlayMovement();
    void PlayIdle();
    /// The fall of a unit that will get up again.
    void PlayRevive();

    void EnteredState(const std::string& state, float eventTime) override;

    void StartAnimating() override;
    void StopAnimating() override;

    void PlayAppear() override;
    void PlayAbilityTaken(const std::string& targetVfx) override;
    void PlayDeath() override;
    void PlayFx(const std::string& path);

    /// Back to the default state, for the next unit that gets this view.
    void CleanupWhenReturnToPool();

    Ref<SceneObject> Root;
    Ref<SceneObject> View;
    OptionalRef<SceneObject> HpBar;
    Ref<battle::FxContainer> FxContainer;

    FIELDS_WITH_BASE(TimedAttackAnimator, Root, View, HpBar, FxContainer)

private:
    bool _isWalking = false;
};

} // namespace battle
