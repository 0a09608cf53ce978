#pragma once

#include "battle/model/Feature.h"

namespace battle {

class IEffectApplier;

/// Turns the setups of every armament that has hit into effects and statuses, shows them, and decides whether the
/// armament flies on.
class EffectApplicationFeature final : public Feature {
public:
    INJECT(EffectApplicationFeature(ISystemFactory& systems));
};

/// Books the damage of new casts on their targets, so that other attackers leave a doomed unit alone.
class ApplyPotentialEffectsOnTargetsSystem final : public IExecuteSystem {
public:
    INJECT(ApplyPotentialEffectsOnTargetsSystem(GameContext& game, IEffectApplier& applier));

    void Execute() override;

private:
    void BookDamage(const GameEntity& booking);

    Group _bookings;
    IEffectApplier& _applier;
};

} // namespace battle
