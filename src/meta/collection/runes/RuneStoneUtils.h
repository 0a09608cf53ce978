#pragma once

#include "battle/effects/EffectTypes.h"
#include "data/presets/BasePreset.h"
#include "engine/assets/Sprite.h"
#include "meta/collection/runes/RuneStoneRarity.h"

namespace battle {
class DamageTypesWidget;
}

namespace meta {

class RuneStoneBuffsConfig;

/// The pictures of rune stones. A stone's element and buff icon are those of its first buff.
class RuneStoneUtils {
public:
    /// Forms are numbered from 1, and each has its own slot.
    static constexpr int FormsCount = 5;

    static std::string GetSpritePath(int formId, RuneStoneRarity rarity);
    /// The form's silhouette.
    static std::string GetMaskSpritePath(int formId);
    static std::string GetRandomFormSpritePath(RuneStoneRarity rarity);
    static std::string GetBuffIconPath(const std::vector<int>& buffIds, const RuneStoneBuffsConfig& buffs);

    static battle::EffectGroup GetDamageType(const std::vector<int>& buffIds, const RuneStoneBuffsConfig& buffs);
    /// Hides the widget unless the type is one particular element.
    static void SetDamageTypeIfAvailable(battle::EffectGroup damageType, battle::DamageTypesWidget& widget);
};

/// The look of a rune stone's tile for each rarity.
struct RuneItemPreset : data::BasePreset<RuneItemPreset> {
    struct Data {
        Color BgColor = Color::White();
        Color GradientColor = Color::White();
        Sprite Frame;

        FIELDS(BgColor, GradientColor, Frame)
    };

    const Data& GetData(RuneStoneRarity rarity) const { return Rarities.at(rarity); }

    OrderedMap<RuneStoneRarity, Data> Rarities;

    FIELDS(Rarities)
};

} // namespace meta
