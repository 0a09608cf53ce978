/*
 * Gives the states of a claimable item; ReadyToClaim lights its glow.
 */
#pragma once

#include "engine/core/Enum.h"

namespace ui {

enum class RewardState { ReadyToClaim = 0, Claimed = 1, Locked = 2, NotBought = 3 };
DESCRIBE_ENUM(RewardState, ReadyToClaim, Claimed, Locked, NotBought)

} // namespace ui
