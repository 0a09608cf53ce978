/*
 * Gives a unit its attack ability when it reaches its target and takes it away when the target is
 * out of reach again. The `Attacking` flag holds the state between the two systems: one handles
 * units without it, the other units with it, so each change is handled once. The two features at
 * the end set the order in which casting, effects and attacks run.
 */
#include "battle/abilities/AttackFeatures.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/abilities/AbilityFeature.h"
#include "battle/effects/EffectApplicationFeature.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "battle/effects/EffectFeature.h"
#include "battle/frame/stats/UnitStats.h"
#include "framework/systems/SystemFactory.h"

namespace battle {
namespace {

using M = GameMatcher;

/// Null for a unit that has no attack.
AbilityStatsPtr AttackOf(const GameEntity& unit) {
    // Enemy stats win if a unit has both kinds. Their attack may itself be null, and callers check
    // for that.
    if (unit.HasEnemyStats())
        return unit.EnemyStats().Attack;
    return unit.HasSummonAllyStats() ? unit.SummonAllyStats().Attack : nullptr;
}

class StartAttackOnTargetReachSystem final : public IExecuteSystem {
public:
    INJECT(StartAttackOnTargetReachSystem(GameContext& game, IAbilityFactory& abilities))
        : _units(game.GetGroup(
              M::AllOf(M::AttackOnTargetReach, M::TargetReached).NoneOf(M::Attacking, M::AttackInability))),
          _abilities(abilities) {}

    void Execute() override {
        for (GameEntity& unit : _units) {
            // Takes the unit out of this group, or a new attack would be created in every step. It
            // is set even for a unit that has no attack.
            unit.SetAttacking();
            const GameEntity* target = EffectEntityExtensions::Target(unit);
            // An enemy at the castle drops its earlier targeted abilities. This has to come before
            // the creation below, or the new attack could be removed with them.
            if (unit.HasEnemyStats() && target && target->IsCastle())
                _abilities.RemoveAbility(AbilityType::AbilityWithTarget, unit.Id());
            if (const AbilityStatsPtr attack = AttackOf(unit))
                _abilities.CreateAbility(attack, unit.Id(), EffectEntityExtensions::PositionOf(unit))
                    .SetAttackAbility();
        }
    }

private:
    Group _units;
    IAbilityFactory& _abilities;
};

class StopAttackOnTargetNotReachedSystem final : public IExecuteSystem {
public:
    INJECT(StopAttackOnTargetNotReachedSystem(GameContext& game, IAbilityFactory& abilities))
        : _units(game.GetGroup(M::AllOf(M::Id, M::AttackOnTargetReach, M::Attacking).NoneOf(M::TargetReached))),
          _abilities(abilities) {}

    void Execute() override {
        for (GameEntity& unit : _units) {
            unit.SetAttacking(false).SetSearchingTarget();
            // Removal goes by type, so other abilities of the unit that share the attack's type
            // end too.
            if (const AbilityStatsPtr attack = AttackOf(unit))
                _abilities.RemoveAbility(attack->AbilityType, unit.Id());
        }
    }

private:
    Group _units;
    IAbilityFactory& _abilities;
};

} // namespace

PotentialAttackFeature::PotentialAttackFeature(ISystemFactory& systems) {
    // Casting comes first, so that the effects of new casts can be booked and processed within the
    // same step.
    AddSystems<AbilityFeature, ApplyPotentialEffectsOnTargetsSystem, ProcessingEffectsAndStatusesFeature>(systems);
}

ProcessActualAttackSystem::ProcessActualAttackSystem(ISystemFactory& systems) {
    AddSystems<StartAttackOnTargetReachSystem, StopAttackOnTargetNotReachedSystem>(systems);
}

} // namespace battle
