/*
 * Finds the damage element of a champion from the damage types of its abilities.
 */
#include "battle/effects/EffectGroupService.h"

#include "meta/collection/units/CharacteristicsService.h"

#include <fmt/ranges.h>

namespace battle {

EffectGroup EffectGroupService::GetChampionDamageGroup(int championId) const {
    const std::vector<EffectGroup> groups =
        _characteristics.GetDamageTypesOfUnitAbilities(meta::UnitType::Champion, championId);
    // More than one type is only logged and the first is used; with none, at throws.
    if (groups.size() > 1)
        Log::Error("Champion with multiple damage types hired: {0} | {1}", championId,
                   fmt::format("{}", fmt::join(groups, ", ")));
    return groups.at(0);
}

} // namespace battle
