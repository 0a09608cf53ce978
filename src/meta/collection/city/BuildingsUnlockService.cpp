/*
 * Works out which building levels the town hall's saved level allows and what it takes to go
 * further. The answers come from each building's UnlockLevelData, read through AllowedLevel, while
 * the town hall itself gets no such cap. GetUnlock turns the search result into a condition that
 * its callers can test and describe.
 */
#include "meta/collection/city/BuildingsUnlockService.h"

#include "data/unlocks/UnlocksFactory.h"
#include "services/progress/PlayerProgress.h"

namespace meta {

int BuildingsUnlockService::ThLevel() const {
    return _saves.Progress().City.TryGetBuildingLevel(BuildingType::TownHall).value_or(0);
}

bool BuildingsUnlockService::TryGetBuildingLevelByThLevel(BuildingType type, int thLevel, int& level) const {
    level = AllowedLevel(type, thLevel);
    return thLevel <= _buildings[type].UnlockLevelData.GetLastKey();
}

// If town halls 3 and 4 allow level 2 and town hall 5 allows 3, a building at level 2 searches
// from 3 and gets 5. When thLevel already allows more, it comes back unchanged. The false result
// past the table's end keeps the loop finite.
int BuildingsUnlockService::CountNeededThLevel(BuildingType type, int currentLevel, int thLevel, int maxLevel) const {
    while (maxLevel <= currentLevel) {
        if (!TryGetBuildingLevelByThLevel(type, ++thLevel, maxLevel))
            return thLevel + 1;
    }
    return thLevel;
}

data::UnlockPtr BuildingsUnlockService::GetUnlock(BuildingType type, int currentLevel) const {
    if (type == BuildingType::TownHall)
        return data::UnlocksFactory::ParseUnlock("");
    const int needed = CountNeededThLevel(type, currentLevel, ThLevel(), AllowedLevel(type, ThLevel()));
    return data::UnlocksFactory::ParseUnlock(fmt::format("MinTownHallLevel:{0}", needed));
}

std::vector<UnlockItemData> BuildingsUnlockService::GetUnlockedItemsByThLevel() const {
    std::vector<UnlockItemData> items;
    for (const auto& [type, building] : _buildings.Data()) {
        if (type == BuildingType::TownHall || !building.IsInRelease)
            continue;
        // Allowing 2 now and 3 next lists the building with 3; equal values mean that the next
        // level brings it nothing.
        if (const int next = AllowedLevel(type, ThLevel() + 1); next != AllowedLevel(type, ThLevel()))
            items.push_back({building.IconPath(), building.HeaderText, next});
    }
    return items;
}

int BuildingsUnlockService::AllowedLevel(BuildingType type, int thLevel) const {
    return math::TruncateToInt(_buildings[type].UnlockLevelData.GetByLevel(thLevel));
}

} // namespace meta
