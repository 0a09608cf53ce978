/*
 * Builds the zone entity from its table row and its producer, and answers questions about a zone's
 * radius, view size and passive abilities. Radius and lifetime go through the producer's upgrade
 * stats, while health is read by level. The finished zone carries its own grade, which ZoneApplier
 * later uses to look up the abilities to cast.
 */
#include "battle/abilities/areas/ZoneFactory.h"

#include "battle/abilities/damage/ScaleDataService.h"
#include "battle/abilities/targets/TargetCollectionEntityExtensions.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/frame/stats/UnitGrade.h"
#include "battle/frame/tables/ZonesConfig.h"
#include "battle/model/GameContext.h"

namespace battle {
namespace {

/// The zone stands in for its producer toward everything that it casts.
void TakeOverFromProducer(GameEntity& zone, const GameEntity& producer) {
    const UnitGrade grade = UnitGrade::Of(producer);
    // Once copied, level, rarity and stats type are read from the zone itself, without going back
    // to the producer.
    zone.AddAbilityProducerId(producer.Id())
        .AddUnitLevel(grade.Level)
        .AddUnitRarity(grade.Rarity)
        .AddUnitStatsType(grade.Unit);
    if (producer.HasVulnerabilityBuffScale())
        zone.AddVulnerabilityBuffScale(producer.VulnerabilityBuffScale());
    if (producer.HasFreezeValueScale())
        zone.AddFreezeValueScale(producer.FreezeValueScale());
}

} // namespace

GameEntity& ZoneFactory::CreateZone(int zone, int abilityProducer, Vector3 position) {
    const ZoneData& row = _zones[zone];
    // Checked before the entity is made, so a lost producer leaves no half-built zone behind.
    GameEntity* producer = _game.GetEntityWithId(abilityProducer);
    if (!producer)
        Fail("Zone {0} has lost its producer {1}", zone, abilityProducer);

    GameEntity& entity = CreateGameEntity::Empty()
                             .SetZone()
                             .AddZoneId(row.Id)
                             .SetUnapplyStatusesOnExit(row.UnapplyStatusesOnExit)
                             .AddViewWorldPosition(position)
                             .AddTargetPosition(position)
                             .AddLayerMask(data::AsMask(row.CollisionLayers))
                             .AddHitRadius(GetZoneHitRadius(zone, abilityProducer))
                             .AddScale(GetZoneViewScale(zone, abilityProducer))
                             .AddTargetBuffer(NewTargetBuffer())
                             .AddProcessedTargetBuffer({})
                             .SetCastEveryFrame()
                             .AddViewPathFolder(ZonesFolder)
                             .AddViewName(row.View);
    // Must come before the health step, which reads the level that is added here.
    TakeOverFromProducer(entity, *producer);
    // A row without a lifetime gives a zone with no timer at all.
    if (row.Lifetime) {
        const float lifetime = _scales.GetUpgradedByAdditiveAndScaleStats(*row.Lifetime, producer);
        entity.AddDuration(lifetime).AddTimeLeft(lifetime);
    }
    if (row.Health) {
        const float health = row.Health->GetValue().GetByLevel(entity.UnitLevel());
        entity.AddCurrentHp(health).AddPotentialHp(health).AddMaxHp(health);
    }
    return entity;
}

std::vector<AbilityStatsPtr> ZoneFactory::GetZonePassiveAbilities(int zoneId, const GameEntity& zoneEntity) const {
    std::vector<AbilityStatsPtr> abilities;
    // Names for which the stats factory gives no ability are skipped, so the list can be shorter
    // than the row's.
    for (const std::string& name : _zones[zoneId].PassiveAbilities)
        if (AbilityStatsPtr ability = _stats.GetAbilityStats(name, zoneEntity))
            abilities.push_back(std::move(ability));
    return abilities;
}

Vector3 ZoneFactory::GetZoneViewScale(int zoneId, int abilityProducer) const {
    // The view is sized by diameter: a hit radius of 1.5 gives a scale of 3 on each axis.
    return Vector3(2 * GetZoneHitRadius(zoneId, abilityProducer));
}

float ZoneFactory::GetZoneHitRadius(int zoneId, int abilityProducer) const {
    return _scales.GetUpgradedByAdditiveAndScaleStats(_zones[zoneId].Radius, _game.GetEntityWithId(abilityProducer));
}

} // namespace battle
