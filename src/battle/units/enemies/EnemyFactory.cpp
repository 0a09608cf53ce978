/*
 * Builds a complete enemy entity from one EnemyStats value. CreateEnemy first adds identity and
 * rewards, then its helpers add the view's name and place, the stats, and what the enemy needs to
 * find, chase and attack a target. No view is loaded here; only the folder and name are stored.
 * The Enemy and Spawning flags come last, so the entity starts to count as an enemy once
 * everything else is in place.
 */
#include "battle/units/enemies/EnemyFactory.h"

#include "battle/abilities/targets/TargetCollectionEntityExtensions.h"
#include "battle/frame/stats/Stats.h"
#include "battle/model/GameContext.h"
#include "meta/collection/units/UnitRarity.h"

#include <algorithm>

namespace battle {
namespace {

// Ties an element to its base stat and to the method that adds its live component, so that one
// loop in AddStats can fill both with the same value.
struct Element {
    EffectGroup Group;
    Stats Stat;
    GameEntity& (GameEntity::*AddScale)(const float&);
};

// An element needs a row here to get a vulnerability scale; AddStats ignores a configured modifier
// whose group is not in the table.
constexpr Element Elements[] = {
    {EffectGroup::Physic, Stats::PhysicVulnerabilityScale, &GameEntity::AddPhysicVulnerabilityScale},
    {EffectGroup::Fire, Stats::FireVulnerabilityScale, &GameEntity::AddFireVulnerabilityScale},
    {EffectGroup::Ice, Stats::IceVulnerabilityScale, &GameEntity::AddIceVulnerabilityScale},
    {EffectGroup::Light, Stats::LightVulnerabilityScale, &GameEntity::AddLightVulnerabilityScale},
    {EffectGroup::Water, Stats::WaterVulnerabilityScale, &GameEntity::AddWaterVulnerabilityScale},
    {EffectGroup::Darkness, Stats::DarknessVulnerabilityScale, &GameEntity::AddDarknessVulnerabilityScale},
    {EffectGroup::Lightning, Stats::LightningVulnerabilityScale, &GameEntity::AddLightningVulnerabilityScale},
    {EffectGroup::Nature, Stats::NatureVulnerabilityScale, &GameEntity::AddNatureVulnerabilityScale},
};

void AddStats(GameEntity& enemy, const EnemyStats& stats) {
    StatValues base;
    base[Stats::Speed] = stats.MoveSpeed;
    base[Stats::MaxHp] = stats.Health;
    base[Stats::AttackDamageScale] = 1;
    for (const Element& element : Elements) {
        // An element without a modifier gets the neutral scale 1. If only Fire is listed, with
        // 1.5, its scale is 1.5 and the other seven are 1. Should a group be listed twice, the
        // first entry wins.
        const auto modifier =
            std::ranges::find(stats.VulnerabilityModifiers, element.Group, &VulnerabilityModifier::Group);
        base[element.Stat] = modifier != stats.VulnerabilityModifiers.end() ? modifier->Value : 1;
        (enemy.*element.AddScale)(base[element.Stat]);
    }

    // The live values are set directly, in agreement with the base stats, so they are usable
    // before the requested stats update has run. Current, potential and maximum health all start
    // at the same number.
    enemy.AddBaseStats(base)
        .AddStatsModifiers(StatValues{})
        .AddSpeed(stats.MoveSpeed)
        .AddCurrentHp(stats.Health)
        .AddPotentialHp(stats.Health)
        .AddMaxHp(stats.Health)
        .AddAttackDamageScale(1)
        .AddEffectTypesResistances(stats.EffectResistances)
        .AddStatusTypesResistances(stats.StatusResistances)
        .AddConfigVulnerabilityModifiers(stats.VulnerabilityModifiers)
        .SetNeedUpdateStats();
}

void AddView(GameEntity& enemy, const EnemyStats& stats, Vector3 position) {
    enemy.AddScale(Vector3(1))
        .AddViewWorldPosition(position)
        .AddViewWorldRotation(-math::Forward)
        .AddViewPathFolder(EnemyFactory::UnitsFolder)
        .AddViewName(stats.Visual);
    // A delay of 0.01 or less counts as none, and the component is then left out.
    if (stats.ViewActiveDelay > 0.01f)
        enemy.AddViewObjectActiveDelay(stats.ViewActiveDelay);
}

void AddChase(GameEntity& enemy, const EnemyStats& stats) {
    using enum data::CollisionLayer;
    // Both radii start equal. The base one is kept apart because UpdateRangedEnemyHitRadiusSystem
    // keeps rewriting HitRadius from it.
    enemy.AddEnemyAttackRange(stats.SummonAttackRange)
        .AddBaseHitRadius(stats.HitRadius)
        .AddHitRadius(stats.HitRadius)
        .AddLayerMask(data::AsMask({Castle, Ally, EnemyMelee, EnemyRanged, ChampionAttackArea, VisibleArea}))
        .AddTargetBuffer(NewTargetBuffer())
        .SetCastEveryFrame()
        .SetMoving()
        .SetMovementAvailable()
        .SetSearchingTarget()
        .SetReadyToAttack()
        .SetSearchTargetProcessed()
        .SetAttackOnTargetReach()
        .SetStopOnTargetReach()
        .SetGrounded();
}

} // namespace

GameEntity& EnemyFactory::CreateEnemy(Vector3 position, const EnemyStats& enemyStats) {
    GameEntity& enemy = CreateGameEntity::Empty()
                            .AddUnitLevel(1)
                            .AddUnitRarity(meta::UnitRarity::Common)
                            .AddUnitStatsType(StatsUnit::Default)
                            .AddActorName(enemyStats.Name)
                            .AddEnemyStats(enemyStats)
                            .SetMelee(enemyStats.RangeType == RangeType::Melee)
                            .SetRanged(enemyStats.RangeType == RangeType::Ranged)
                            .SetEnemyBoss(enemyStats.MonsterType == MonsterType::Boss)
                            .AddEnemyDeathGold(enemyStats.DeathGold)
                            .AddBattlePointsByDeath(1);
    AddView(enemy, enemyStats, position);
    AddStats(enemy, enemyStats);
    AddChase(enemy, enemyStats);
    return enemy.SetEnemy().SetSpawning();
}

} // namespace battle
