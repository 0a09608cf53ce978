#pragma once

#include "engine/core/Enum.h"

namespace meta {

/// The kinds of unit that the player collects.
enum class UnitType { Champion = 0, Turret = 1, BattleSkill = 2 };
DESCRIBE_ENUM(UnitType, Champion, Turret, BattleSkill)

} // namespace meta
