/*
 * Works out the cap of a resource and writes it to the progress when it differs from the stored
 * one. Both public update methods go through `TryUpdateMax` and save just on a change.
 */
#include "data/resources/MaxResourceService.h"

#include "data/constants/CommonConstantsConfig.h"
#include "services/progress/PlayerProgress.h"

namespace data {

std::optional<int> MaxResourceService::TryGetMax(ResourceType type) const {
    return _saves.Progress().Resources.TryGetMax(type);
}

void MaxResourceService::InitResourceMaxes() {
    // Battle energy takes its cap from the battle level and not from the limits table, so it is
    // updated apart from the loop.
    bool isChanged = TryUpdateMax(ResourceType::BattleEnergy);
    for (const ResourceType type : _constants.ResourceMaxLimits().Keys())
        isChanged |= TryUpdateMax(type);
    if (isChanged)
        _saves.SaveProgress(services::SaveReason::ResourceMaxChanged, "Init default resource maxes");
}

void MaxResourceService::UpdateMaxFor(ResourceType type) {
    if (TryUpdateMax(type))
        _saves.SaveProgress(services::SaveReason::ResourceMaxChanged,
                            fmt::format("{0} - {1}", type, GetActualMax(type)));
}

int MaxResourceService::GetActualMax(ResourceType type) const {
    if (type == ResourceType::BattleEnergy) {
        const int battleLevel = _saves.Progress().Battles.BattleLevel;
        return math::TruncateToInt(_constants.BattleEnergyLimitPartlinear().GetByLevel(battleLevel, false));
    }
    if (const int* max = _constants.ResourceMaxLimits().Find(type))
        return *max;
    Fail("The resource {0} has no maximum", type);
}

bool MaxResourceService::TryUpdateMax(ResourceType type) {
    const int max = GetActualMax(type);
    // With no cap stored yet, the empty optional equals no number, so the first call stores one.
    if (TryGetMax(type) == max)
        return false;
    _saves.Progress().Resources.SetMaxCount(type, max);
    return true;
}

} // namespace data
