/*
 * Computes how units' stats alter a configured number, once through general stats and once through
 * elements. Neither method keeps anything between calls.
 */
#include "battle/effects/StatsModifierService.h"

#include "battle/frame/stats/StatScaleValues.h"
#include "battle/model/GameEntity.h"

namespace battle {

using namespace StatScaleValues;

float StatsModifierService::GetUpgradedByAdditiveAndScaleStats(const data::StatScaleValue& scaleValue,
                                                               std::span<GameEntity* const> scaleProducers) const {
    float value = scaleValue.GetValue();
    for (const Stats stat : scaleValue.Stats) {
        // Each step builds on the last, so order matters. From 10, a producer with +2 and scale
        // 1.5 gives 18, and one with +0 and scale 2 then gives 36; the other way round it is 33.
        for (const GameEntity* producer : scaleProducers)
            value = (value + GetStatAdditiveValue(producer, stat)) * GetStatScaleValue(producer, stat);
    }
    return value;
}

std::pair<float, float>
StatsModifierService::GetUpgrdedByVulnerabilityStatsScales(float value, const EffectSetup& setup,
                                                           const GameEntity* target,
                                                           std::span<GameEntity* const> scaleProducers) const {
    float taken = 0;
    // The value is split evenly: 100 over two elements with scales 1.5 and 1 gives 75 + 50 = 125.
    // Without elements the loop does not run, so both results are 0.
    for (const EffectGroup group : setup.EffectGroups) {
        const float share = value / static_cast<float>(setup.EffectGroups.size());
        taken += share * GetStatVulnerabilityScaleValue(target, group);
    }

    // On a champion the same components mean a bonus to the damage it deals.
    float dealt = taken;
    // Each bonus multiplies the whole sum, so a single 1.2 turns 125 into 150.
    for (const EffectGroup group : setup.EffectGroups) {
        for (const GameEntity* producer : scaleProducers) {
            if (producer && producer->IsChampion())
                dealt *= GetStatVulnerabilityScaleValue(producer, group);
        }
    }
    return {taken, dealt};
}

} // namespace battle
