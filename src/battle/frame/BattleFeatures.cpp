#include "battle/frame/BattleFeatures.h"

#include "battle/abilities/AttackFeatures.h"
#include "battle/abilities/areas/AreasFeature.h"
#include "battle/abilities/armaments/ArmamentCastFeature.h"
#include "battle/abilities/armaments/ArmamentFeature.h"
#include "battle/abilities/cooldowns/CooldownFeature.h"
#include "battle/abilities/targets/CollectTargetsFeature.h"
#include "battle/abilities/targets/FindTargetFeature.h"
#include "battle/effects/EffectApplicationFeature.h"
#include "battle/frame/InputFeature.h"
#include "battle/frame/hud/CooldownBarsFeature.h"
#include "battle/frame/hud/UIFeature.h"
#include "battle/frame/lifetime/ProcessDestructedFeature.h"
#include "battle/frame/movement/FixedUpdateMovementFeature.h"
#include "battle/frame/movement/GroundFeature.h"
#include "battle/frame/movement/UpdateMovementFeature.h"
#include "battle/frame/stats/StatsFeature.h"
#include "battle/frame/views/BindPhysicAndGhostObjectsFeature.h"
#include "battle/session/BattleLifetimeAnalyzer.h"
#include "battle/session/GameEndFeature.h"
#include "battle/session/points/BattlePointsProgressFeature.h"
#include "battle/session/skills/BattleSkillsFactory.h"
#include "battle/session/testing/LevelTestFeature.h"
#include "battle/units/UpdateHealthViewSystem.h"
#include "battle/units/castle/CastleFeature.h"
#include "battle/units/champions/ChampionFeature.h"
#include "battle/units/elements/ElementFeature.h"
#include "battle/units/enemies/EnemyFeature.h"
#include "battle/units/summons/SummonFeature.h"
#include "battle/units/traps/TrapFeature.h"
#include "battle/units/turrets/TurretFeature.h"
#include "framework/systems/SystemFactory.h"

namespace battle {

// The order is the contract between the features: each may rely on what those above it wrote in the same tick.
// Every cleanup system runs after every execute system, again in this order.

BattleFixedUpdateFeature::BattleFixedUpdateFeature(ISystemFactory& systems,
                                                   BattleLifetimeAnalyzer& battleLifetimeAnalyzer) {
    // New entities get their views.
    AddSystems<BindPhysicAndGhostObjectsFeature>(systems);

    // Everyone looks around, and timers run down.
    AddSystems<CollectTargetsFeature, CooldownFeature>(systems);

    // Summoned allies choose where to go.
    AddSystems<SummonFeature>(systems);

    // Areas mark who is inside, units pick targets, and abilities cast.
    AddSystems<AreasFeature, FindTargetFeature, PotentialAttackFeature>(systems);

    // Stats follow the statuses and buffs.
    AddSystems<StatsFeature>(systems);

    // Attacks start, casts become armaments, and armaments hit.
    AddSystems<ProcessActualAttackSystem, ArmamentCastFeature, EffectApplicationFeature>(systems);

    // Battle skills end, and the thrown land.
    AddSystems<BattleSkillsFeature, GroundFeature>(systems);

    // Each kind of unit spawns, acts and dies.
    AddSystems<CastleFeature, EnemyFeature, ChampionFeature, TurretFeature, TrapFeature, WellManaFeature>(systems);

    // Kills earn cards, and elements combine.
    AddSystems<BattlePointsProgressFeature, ElementFeature>(systems);

    // Spent armaments end, and the rest of the world moves.
    AddSystems<ArmamentFeature, FixedUpdateMovementFeature>(systems);

    // The battle may be over.
    if (battleLifetimeAnalyzer.IsDebugLevel())
        AddSystems<LevelTestFeature>(systems);
    AddSystems<GameEndFeature>(systems);

    // Health bars catch up, and what was flagged in this step is destroyed.
    AddSystems<UpdateHealthViewSystem, ProcessDestructedFeature>(systems);
}

BattleUpdateFeature::BattleUpdateFeature(ISystemFactory& systems, BattleLifetimeAnalyzer& battleLifetimeAnalyzer) {
    AddSystems<InputFeature, CooldownBarsFeature, UpdateMovementFeature>(systems);
    if (!battleLifetimeAnalyzer.IsDebugLevel())
        AddSystems<UIFeature>(systems);
}

} // namespace battle
