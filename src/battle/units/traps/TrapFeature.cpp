/*
 * Lets ready catapults attack the targets collected in their buffer and marks dead ones for
 * destruction. The cooldown state ties the firing together: a catapult is picked only while its
 * cooldown is up, and firing puts it back on cooldown.
 */
#include "battle/units/traps/TrapFeature.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/abilities/cooldowns/CooldownEntityExtensions.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/units/UnitSystem.h"
#include "framework/systems/SystemFactory.h"

namespace battle {
namespace {

using M = GameMatcher;

/// A ready catapult fires all its attacks at every enemy around it in one volley.
class ProcessCatapultSystem final : public UnitSystem {
public:
    INJECT(ProcessCatapultSystem(GameContext& game, IStatsFactory& stats, IAbilityFactory& abilities))
        : UnitSystem(game, M::AllOf(M::TrapCatapult, M::UnitLevel, M::TargetBuffer, M::CooldownUp)),
          _game(game),
          _stats(stats),
          _abilities(abilities) {}

private:
    void Process(GameEntity& catapult) override {
        for (const int targetId : catapult.TargetBuffer()) {
            // The buffer holds ids, so a target may have vanished or lost its physics object since
            // it was collected; such a target is skipped.
            const GameEntity* target = _game.GetEntityWithId(targetId);
            if (!target || !target->HasPhysicObject())
                continue;

            // Reached only for a usable target, so a catapult with an empty or outdated buffer
            // stays ready.
            PutOnCooldown(catapult);
            const TrapStats stats = _stats.GetTrapStats(catapult.TrapId(), catapult.UnitLevel(), catapult.UnitRarity(),
                                                        catapult.UnitStatsType());
            // Each attack is created once per target: two attacks and three usable targets make
            // six abilities, each placed where its target stands now.
            for (const AbilityStatsPtr& attack : stats.Attacks)
                _abilities.CreateAbility(attack, catapult.Id(), target->Position()).SetAttackAbility();
        }
    }

    GameContext& _game;
    IStatsFactory& _stats;
    IAbilityFactory& _abilities;
};

// Ends the death step by clearing `ProcessingDeath`, so the catapult no longer matches here.
class ProcessCatapultTrapDeathSystem final : public UnitSystem {
public:
    INJECT(ProcessCatapultTrapDeathSystem(GameContext& game))
        : UnitSystem(game, M::AllOf(M::TrapCatapult, M::ProcessingDeath, M::Dead)) {}

private:
    void Process(GameEntity& catapult) override { catapult.SetProcessingDeath(false).SetDestructed(); }
};

} // namespace

TrapFeature::TrapFeature(ISystemFactory& systems) {
    AddSystems<ProcessCatapultSystem, ProcessCatapultTrapDeathSystem>(systems);
}

} // namespace battle
