/*
 * Turns the checker's hired champions into counter data for the view, and creates the element
 * entity that synergies act through.
 */
#include "battle/units/elements/ElementService.h"

#include "battle/frame/stats/Stats.h"
#include "battle/model/GameContext.h"
#include "battle/session/combinations/ChampionCombinationsChecker.h"
#include "meta/collection/units/UnitRarity.h"

namespace battle {

std::vector<SynergyCounterData> ElementService::GetSynergyCountersData() const {
    std::vector<SynergyCounterData> counters;
    for (const auto& [element, champions] : _combinations.HiredChampions()) {
        const auto count = static_cast<int>(champions.size());
        if (count < CounterShowAmount)
            continue;
        // Two champions give 2 of 3 with the tooltip enabled, and the third also turns on the full
        // synergy effect. A modifier of 0.25 becomes a tooltip value of 25.
        counters.push_back({.CurrentCount = count,
                            .MaxCount = CompleteAmount,
                            .EffectGroup = element,
                            .ToolTipValue = math::TruncateToInt(_combinations.ElementVulnerabilityModifier() * 100),
                            .ToolTipEnabled = count >= ElementBuffAmount,
                            .FullSynergyFxEnabled = count == CompleteAmount});
    }
    return counters;
}

GameEntity& ElementFactory::CreateElement() {
    // The element has no body in the scene, so a virtual object at the origin stands in for its
    // position. Its level, rarity and stats type match those of the castle.
    return CreateGameEntity::Empty()
        .SetElement()
        .AddActorName("Element")
        .AddUnitLevel(1)
        .AddUnitRarity(meta::UnitRarity::Common)
        .AddUnitStatsType(StatsUnit::Default)
        .AddPhysicObject(VirtualPhysicObject::At(Vector3(0)));
}

} // namespace battle
