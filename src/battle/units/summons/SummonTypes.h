/*
 * Gives summons and their placement fixed numbers. Each enumerator is listed a second time in
 * DESCRIBE_ENUM, so a new one has to be added in both places.
 */
#pragma once

#include "framework/Prelude.h"

namespace battle {

enum class SummonUnitType {
    Unknown = 0,
    AllyKnight = 1,
    AllyStone = 2,
    Enemy = 3,
    WolfPit = 4,
    CatapultTrap = 5,
    Zone = 6,
};
DESCRIBE_ENUM(SummonUnitType, Unknown, AllyKnight, AllyStone, Enemy, WolfPit, CatapultTrap, Zone)

enum class SummonSpawnPosition { Unknown = 0, NearTarget = 1, LineNearCastle = 2, RandomPoint = 3 };
DESCRIBE_ENUM(SummonSpawnPosition, Unknown, NearTarget, LineNearCastle, RandomPoint)

} // namespace battle
