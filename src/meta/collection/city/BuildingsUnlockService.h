#pragma once

#include "data/unlocks/IUnlock.h"
#include "meta/collection/city/BuildingsConfig.h"

namespace services {
class ISaveLoadService;
}

namespace meta {

/// A building that the town hall's next level lets grow, and how far.
struct UnlockItemData {
    std::string SpritePath;
    std::string NameText;
    int LevelValue = 0;
};

/// The town hall's level caps the levels of all other buildings.
class BuildingsUnlockService {
public:
    INJECT(BuildingsUnlockService(BuildingsConfig& buildings, services::ISaveLoadService& saves))
        : _buildings(buildings), _saves(saves) {}

    /// 0 until the town hall is built.
    int ThLevel() const;
    /// The highest level allowed. Past the end of the building's table it is the last value, and the result is false.
    bool TryGetBuildingLevelByThLevel(BuildingType type, int thLevel, int& level) const;
    /// The first town hall level from `thLevel` on that allows more than `currentLevel`. `maxLevel` is what `thLevel`
    /// allows.
    int CountNeededThLevel(BuildingType type, int currentLevel, int thLevel, int maxLevel) const;
    /// The condition for going on from `currentLevel`.
    data::UnlockPtr GetUnlock(BuildingType type, int currentLevel) const;
    std::vector<UnlockItemData> GetUnlockedItemsByThLevel() const;

private:
    int AllowedLevel(BuildingType type, int thLevel) const;

    BuildingsConfig& _buildings;
    services::ISaveLoadService& _saves;
};

} // namespace meta
