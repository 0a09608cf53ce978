#pragma once

#include "engine/core/Enum.h"

namespace meta {

/// The series of daily gifts.
enum class DailyRewardType { Novice = 0 };
DESCRIBE_ENUM(DailyRewardType, Novice)

} // namespace meta
