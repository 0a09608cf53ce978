#pragma once

#include "engine/core/Enum.h"

namespace meta {

/// Stored and compared as its number.
enum class RuneStoneRarity {
    Common = 1,
    Uncommon = 2,
    Rare = 3,
    Epic = 4,
    Legendary = 5,
    Diamond = 6,
    Mythic = 7,
};
DESCRIBE_ENUM(RuneStoneRarity, Common, Uncommon, Rare, Epic, Legendary, Diamond, Mythic)

} // namespace meta
