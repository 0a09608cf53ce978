#pragma once

#include "engine/core/Enum.h"

namespace meta {

/// Stored and compared as its number; a promotion goes to the next one.
enum class UnitRarity {
    Common = 1,
    Uncommon = 2,
    UncommonPlus = 3,
    Rare = 4,
    RarePlus = 5,
    Epic = 6,
    EpicPlus = 7,
    Legendary = 8,
    LegendaryPlus = 9,
    Diamond = 10,
    DiamondPlus = 11,
    Mythic = 12,
    MythicPlus = 13,
};
DESCRIBE_ENUM(UnitRarity, Common, Uncommon, UncommonPlus, Rare, RarePlus, Epic, EpicPlus, Legendary, LegendaryPlus,
              Diamond, DiamondPlus, Mythic, MythicPlus)

} // namespace meta
