/*
 * Pins the order in which the two roots of a battle, one run per frame and one per fixed step,
 * hold their features. Each root is created through the system factory, as the game would get it,
 * and the types of its children are compared with a written list. This is done for a normal battle
 * and for a test level, which differ in one feature of each root. The battle has to be registered
 * before the roots are created, because they choose their features by it.
 */
#include "battle/abilities/AttackFeatures.h"
#include "battle/abilities/areas/AreasFeature.h"
#include "battle/abilities/armaments/ArmamentCastFeature.h"
#include "battle/abilities/armaments/ArmamentFeature.h"
#include "battle/abilities/cooldowns/CooldownFeature.h"
#include "battle/abilities/targets/CollectTargetsFeature.h"
#include "battle/abilities/targets/FindTargetFeature.h"
#include "battle/effects/EffectApplicationFeature.h"
#include "battle/frame/BattleFeatures.h"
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
#include "battle/session/testing/DebugBattleServices.h"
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
#include "support/BattleTest.h"

#include <typeindex>

namespace tests {
namespace {

using namespace battle;

// Creates a root and lists the types of its direct children in order. The root is gone on return,
// but a type_index does not depend on the object it was taken from.
template <class Root>
std::vector<std::type_index> ChildrenOf() {
    std::vector<std::type_index> children;
    const auto root = framework::DiWrapper::Resolver().Get<framework::ISystemFactory>().Create<Root>();
    for (const auto& child : root->Children()) {
        // The static type is the interface. Through a reference to a polymorphic object typeid
        // gives the type of the feature itself.
        const engine::ecs::ISystem& system = *child;
        children.emplace_back(typeid(system));
    }
    return children;
}

// The pack expands from left to right, so the order of the template arguments is the order that is
// expected.
template <class... Features>
std::vector<std::type_index> Types() {
    return {typeid(Features)...};
}

// Every feature may rely on what the ones before it wrote in the same tick, so their order is fixed. A test level
// checks its outcome just before the end of the battle is, and has no interface.
TEST_F(BattleTest, TheRootsRunTheirFeaturesInTheirFixedOrder) {
    framework::DiWrapper::Resolver().Container().Register<TestLogDataService>();
    for (const bool isTestLevel : {false, true}) {
        // A level id in the second argument makes it a test level, and nullopt makes it a normal
        // battle. Nothing else differs between the two rounds.
        Get<BattleLifetimeAnalyzer>().RegisterBattleStart(1, isTestLevel ? std::optional(1) : std::nullopt);

        std::vector<std::type_index> frame = Types<InputFeature, CooldownBarsFeature, UpdateMovementFeature>();
        if (!isTestLevel)
            frame.emplace_back(typeid(UIFeature));
        EXPECT_EQ(ChildrenOf<BattleUpdateFeature>(), frame) << isTestLevel;

        // The whole list is compared, so a feature that is added, removed or moved in the root has
        // to be changed here as well. Targets are collected before one is looked for, and the
        // stats come before the actual attack.
        std::vector<std::type_index> step =
            Types<BindPhysicAndGhostObjectsFeature, CollectTargetsFeature, CooldownFeature, SummonFeature, AreasFeature,
                  FindTargetFeature, PotentialAttackFeature, StatsFeature, ProcessActualAttackSystem,
                  ArmamentCastFeature, EffectApplicationFeature, BattleSkillsFeature, GroundFeature, CastleFeature,
                  EnemyFeature, ChampionFeature, TurretFeature, TrapFeature, WellManaFeature,
                  BattlePointsProgressFeature, ElementFeature, ArmamentFeature, FixedUpdateMovementFeature>();
        if (isTestLevel)
            step.emplace_back(typeid(LevelTestFeature));
        // This tail is the same in both kinds of battle. The destructed entities are processed
        // last, so the features before can still see what was marked during the step.
        for (const std::type_index last : Types<GameEndFeature, UpdateHealthViewSystem, ProcessDestructedFeature>())
            step.push_back(last);
        EXPECT_EQ(ChildrenOf<BattleFixedUpdateFeature>(), step) << isTestLevel;
    }
}

} // namespace
} // namespace tests
