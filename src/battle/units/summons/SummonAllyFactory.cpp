/*
 * Assembles summoned allies from the stats found for their id, level and rarity. CreateAlly makes
 * the entity with its identity, producer and view, then passes it through AddStats and AddChase,
 * which add the combat values and the targeting setup. The spawn ability is a separate call, made
 * with the finished ally, and GetHitRadius reads the same stats without making an entity.
 */
#include "battle/units/summons/SummonAllyFactory.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/abilities/targets/TargetCollectionEntityExtensions.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/model/GameContext.h"

namespace battle {
namespace {

void AddStats(GameEntity& ally, const SummonAllyStats& stats) {
    // Only speed and the vulnerability buff get a base value here. The same numbers are also added
    // as current values below, so they agree with the base from the start.
    StatValues base;
    base[Stats::Speed] = stats.Speed;
    base[Stats::VulnerabilityBuffAdditive] = 1;

    // Current, potential and maximum health all start from the same figure, so the ally enters at
    // full health.
    ally.AddSummonAllyStats(stats)
        .AddBaseStats(base)
        .AddStatsModifiers(StatValues{})
        .AddSpeed(stats.Speed)
        .AddVulnerabilityBuffScale(base[Stats::VulnerabilityBuffAdditive])
        .AddCurrentHp(stats.Health)
        .AddPotentialHp(stats.Health)
        .AddMaxHp(stats.Health)
        .SetNeedUpdateStats();
}

void AddChase(GameEntity& ally, const SummonAllyStats& stats) {
    using enum data::CollisionLayer;
    // The search cooldown of 0.5 is added already up, so the first search for a target does not
    // wait for it.
    ally.AddSummonAttackRange(stats.AttackRange)
        .AddBaseHitRadius(stats.HitRadius)
        .AddHitRadius(stats.HitRadius)
        .AddChaseRadius(stats.ChaseRadius)
        .AddLayerMask(data::AsMask({ChampionAttackArea, EnemyMelee, EnemyRanged}))
        .AddTargetBuffer(NewTargetBuffer())
        .AddFindTargetCooldown(0.5f)
        .SetFindTargetCooldownUp()
        .SetCastEveryFrame()
        .SetMovementAvailable()
        .SetSearchingTarget()
        .SetReadyToAttack()
        .SetAttackOnTargetReach()
        .SetStopOnTargetReach()
        .SetEnemyTarget()
        .SetEntityTargetOnly()
        .SetGrounded();
}

} // namespace

GameEntity& SummonAllyFactory::CreateAlly(SummonUnitType summonUnitType, int allyId, int allyLevel,
                                          meta::UnitRarity allyRarity, const GameEntity& producer,
                                          Vector3 worldPosition) {
    const SummonAllyStats stats = _stats.GetSummonAllyStats(allyId, allyLevel, allyRarity);
    // The stats type is taken over from the producer when it has one and is otherwise Default. The
    // producer's id is stored twice, once as the maker and once as the source of stats.
    GameEntity& ally =
        CreateGameEntity::Empty()
            .AddSummonUnitType(summonUnitType)
            .AddUnitLevel(allyLevel)
            .AddUnitRarity(allyRarity)
            .AddUnitStatsType(producer.HasUnitStatsType() ? producer.UnitStatsType() : StatsUnit::Default)
            .AddProducerId(producer.Id())
            .AddStatProducerId(producer.Id())
            .AddViewPathFolder(UnitsFolder)
            .AddViewName(stats.Visual)
            .AddViewWorldPosition(worldPosition)
            .AddViewWorldRotation(math::Forward);
    AddStats(ally, stats);
    AddChase(ally, stats);
    return ally;
}

void SummonAllyFactory::CreateSpawnAbilityForAlly(int allyId, int allyLevel, meta::UnitRarity allyRarity,
                                                  const GameEntity& ally, Vector3 worldPosition) {
    // The stats are looked up afresh, so id, level and rarity must be those the ally was created
    // with. The ability belongs to the ally, not to the ally's producer.
    if (const AbilityStatsPtr ability = _stats.GetSummonAllyStats(allyId, allyLevel, allyRarity).AbilityOnSpawn)
        _abilities.CreateAbility(ability, ally.Id(), worldPosition);
}

float SummonAllyFactory::GetHitRadius(int allyId, int allyLevel, meta::UnitRarity allyRarity) const {
    return _stats.GetSummonAllyStats(allyId, allyLevel, allyRarity).HitRadius;
}

} // namespace battle
