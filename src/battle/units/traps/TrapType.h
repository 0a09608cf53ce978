/*
 * Numbers the trap types, with 0 reserved for Unknown.
 */
#pragma once

#include "framework/Prelude.h"

namespace battle {

enum class TrapType { Unknown = 0, Catapult = 1 };
DESCRIBE_ENUM(TrapType, Unknown, Catapult)

} // namespace battle
