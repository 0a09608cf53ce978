/*
 * Names the city's buildings; the DESCRIBE_ENUM list must repeat each enumerator, because values
 * are stored by name.
 */
#pragma once

#include "engine/core/Enum.h"

namespace meta {

/// Stored by name.
enum class BuildingType {
    Unknown = 0,
    TownHall = 1,
    GoldMine = 2,
    Workshop = 3,
    ArchersTower = 4,
    MysteriousSource = 5,
    Forge = 6,
};
DESCRIBE_ENUM(BuildingType, Unknown, TownHall, GoldMine, Workshop, ArchersTower, MysteriousSource, Forge)

} // namespace meta
