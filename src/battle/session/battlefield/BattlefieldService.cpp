/*
 * Leads from a level to its pattern name, from there to a preset and on to the background that the
 * battlefield shows. Load must run before ChangeBg, which works on the battlefield created there.
 */
#include "battle/session/battlefield/BattlefieldService.h"

#include "battle/frame/tables/LevelsConfig.h"
#include "data/prefabs/PrefabFactory.h"

namespace battle {

const BattlefieldPreset::Data& BattlefieldPreset::GetData(const std::string& pattern) const {
    if (const Data* data = Patterns.Find(pattern))
        return *data;
    Log::Error("Can't find BattlefieldPreset with name '{0}'", pattern);
    // Needs at least one entry, or there is no first key to fall back on.
    return Patterns.at(Patterns.Keys().at(0));
}

void BattlefieldService::Load() {
    _current = _prefabs.Create<Battlefield>(nullptr, "", "BaseLevel");
}

std::string BattlefieldService::GetBgPattern(int level) const {
    const std::string& pattern = _levels[level].BgPattern;
    // A level without a pattern gets the meadow silently, while an unknown name is only noticed in
    // GetData.
    return pattern.empty() ? "Meadow" : pattern;
}

const BattlefieldPreset::Data& BattlefieldService::GetPresetData(const std::string& pattern) const {
    return BattlefieldPreset::Instance().GetData(pattern);
}

void BattlefieldService::ChangeBg(int level) {
    _current->ChangeBg(*GetPresetData(GetBgPattern(level)).BgPrefab);
}

} // namespace battle
