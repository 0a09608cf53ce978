#pragma once

#include <string_view>

namespace data {

/// Lets a class name the resource path of its own template or preset:
///
///     static constexpr data::DefaultPrefabAttribute DefaultPrefab{"Gui/RewardItem"};
struct DefaultPrefabAttribute {
    std::string_view PrefabPath;
};

} // namespace data
