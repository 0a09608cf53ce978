/*
 * Gives each resource kind a fixed number and lists the names again for `DESCRIBE_ENUM`, so a new
 * kind goes in both places.
 */
#pragma once

#include "engine/core/Enum.h"

namespace data {

enum class ResourceType {
    Gold = 0,
    Gem = 1,
    WeeklyActivityPoint = 2,
    DailyActivityPoint = 3,
    Scroll = 4,
    BattlePassPoint = 5,
    RerollCube = 6,
    BattleEnergy = 7,
    FastRaid = 8,
    X2VictoryAttempt = 9,
};
DESCRIBE_ENUM(ResourceType, Gold, Gem, WeeklyActivityPoint, DailyActivityPoint, Scroll, BattlePassPoint, RerollCube,
              BattleEnergy, FastRaid, X2VictoryAttempt)

} // namespace data
