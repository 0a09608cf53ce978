#pragma once

#include "battle/session/battlefield/Battlefield.h"
#include "data/presets/BasePreset.h"
#include "engine/assets/Sprite.h"

namespace data {
class IPrefabFactory;
}

namespace battle {

class LevelsConfig;

/// The look of each sector, by the name that levels give as their `BgPattern`.
struct BattlefieldPreset : data::BasePreset<BattlefieldPreset> {
    struct Data {
        Ref<SceneObject> BgPrefab;
        Sprite BgImage;

        FIELDS(BgPrefab, BgImage)
    };

    /// An unknown pattern is logged and gets the first entry.
    const Data& GetData(const std::string& pattern) const;

    OrderedMap<std::string, Data> Patterns;

    FIELDS(Patterns)
};

/// Loads the battlefield, dresses it for each level and names the sectors.
class BattlefieldService {
public:
    INJECT(BattlefieldService(data::IPrefabFactory& prefabs, LevelsConfig& levels))
        : _prefabs(prefabs), _levels(levels) {}

    void Load();
    /// Throws before `Load`.
    Battlefield& Current() const { return *_current; }

    std::string GetBgPattern(int level) const;
    static std::string ToSectorNameKey(const std::string& pattern) { return "#battle_sector_name_" + pattern; }
    std::string GetSectorName(int level) const { return ToSectorNameKey(GetBgPattern(level)); }
    const BattlefieldPreset::Data& GetPresetData(const std::string& pattern) const;
    void ChangeBg(int level);

private:
    data::IPrefabFactory& _prefabs;
    LevelsConfig& _levels;
    Ref<Battlefield> _current;
};

} // namespace battle
