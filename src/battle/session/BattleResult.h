/*
 * Names the three ways a battle can end, with fixed numbers.
 */
#pragma once

#include "engine/core/Enum.h"

namespace battle {

enum class BattleResult { Win = 0, Loose = 1, Cancel = 2 };
DESCRIBE_ENUM(BattleResult, Win, Loose, Cancel)

} // namespace battle
