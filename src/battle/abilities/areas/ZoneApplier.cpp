/*
 * Casts a zone's abilities at a unit that enters, and marks the matching statuses unapplied when
 * it leaves. Entry writes the unit's id as the applier-producer link and exit compares against it,
 * so one unit's leaving spares the statuses that the zone gave to others.
 */
#include "battle/abilities/areas/ZoneApplier.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/model/GameContext.h"

namespace battle {
namespace {

bool HasAnotherTarget(const GameEntity& status, int targetId) {
    if (status.HasApplierProducerLink())
        return status.ApplierProducerLink() != targetId;
    // Without a link the status's own target decides, and a status with no target counts as
    // someone else's and is left alone.
    return EffectEntityExtensions::TargetIdOrNull(status) != targetId;
}

} // namespace

void ZoneApplier::ApplyZoneAbilities(const GameEntity& zone, int targetId) {
    const GameEntity* target = _game.GetEntityWithId(targetId);
    if (!target)
        return;
    const ZoneStats stats =
        _stats.GetZoneStats(zone.ZoneId(), zone.UnitLevel(), zone.UnitRarity(), zone.UnitStatsType());
    for (const AbilityStatsPtr& ability : stats.AbilityStats)
        _abilities.CreateAbility(ability, zone.Id(), EffectEntityExtensions::PositionOf(*target))
            .AddTargetId(targetId)
            .AddApplierProducerLink(targetId);
}

void ZoneApplier::UnapplyZoneAbilities(const GameEntity& zone, int targetId) {
    if (!zone.IsUnapplyStatusesOnExit() || !_game.GetEntityWithId(targetId))
        return;
    for (GameEntity& product : _game.GetEntitiesWithAbilityProducerId(zone.Id()))
        if (product.IsStatus() && !HasAnotherTarget(product, targetId))
            product.SetUnapplied();
}

} // namespace battle
