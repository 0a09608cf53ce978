#pragma once

#include "engine/core/Enum.h"

namespace meta {

/// The pass that the player holds, and also a line of its rewards.
enum class BattlePassType { Unknown = 0, Common = 1, Premium = 2 };
DESCRIBE_ENUM(BattlePassType, Unknown, Common, Premium)

} // namespace meta
