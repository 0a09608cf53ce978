#pragma once

#include "data/localization/LocalizationService.h"

namespace meta {

/// One line of a unit's or a building's window: a name and a value.
struct CharacteristicData {
    static constexpr const char* DefaultValueKey = "#characteristic_value_default";

    float MainValue = 0;
    std::string NameKey;
    std::string ValueKey = DefaultValueKey;
    std::string UpgradeValueKey = DefaultValueKey;
    /// Empty for none.
    std::string ExtraTextKey;
    /// The sprite beside the name.
    std::string IconPath;
    data::Replacers NameReplacers;
    data::Replacers ValueReplacers;
    data::Replacers UpgradeValueReplacers;
    data::Replacers ExtraTextReplacers;
};

} // namespace meta
