/*
 * Creates the entities through which statuses and buffs change stats. `StatChangeData::Of` reads
 * the source and `CreateStatChange` writes what it read onto a new entity; the vulnerability
 * factory goes the same way.
 */
#include "battle/effects/StatChanges.h"

#include "battle/model/GameContext.h"

namespace battle {

// The source must carry a target, a producer and a float value. Its own id becomes the link by
// which `CleanupLinkedChangesSystem` finds the change when the source ends.
StatChangeData StatChangeData::Of(const GameEntity& statusOrBuff) {
    return {.TargetId = statusOrBuff.TargetId(),
            .ProducerId = statusOrBuff.ProducerId(),
            .ApplierLink = statusOrBuff.Id(),
            .Value = statusOrBuff.EffectFloatValue()};
}

GameEntity& CreateStatChange(Stats stat, GameComponent kind, const StatChangeData& change) {
    return CreateGameEntity::Empty()
        .AddStatsChange(stat)
        .SetFlag(kind)
        .AddTargetId(change.TargetId)
        .AddProducerId(change.ProducerId)
        .AddEffectFloatValue(change.Value)
        .AddApplierStatusLink(change.ApplierLink);
}

// Makes seven separate entities with the same value and link, so they all go when their source
// ends.
void VulnerabilityStatsChangeFactory::CreateAllVulnerabilityStatChange(const StatChangeData& change) {
    using enum Stats;
    for (const Stats element :
         {IceVulnerabilityScale, FireVulnerabilityScale, PhysicVulnerabilityScale, LightVulnerabilityScale,
          WaterVulnerabilityScale, DarknessVulnerabilityScale, LightningVulnerabilityScale})
        CreateVulnerabilityStatChange(element, change);
}

GameEntity& VulnerabilityStatsChangeFactory::CreateVulnerabilityStatChange(Stats element,
                                                                           const StatChangeData& change) {
    return CreateStatChange(element, GameMatcher::ComplexStats, change);
}

} // namespace battle
