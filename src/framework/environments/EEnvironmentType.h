/*
 * Names the environments that can be loaded, each with a fixed nonzero number.
 */
#pragma once

#include "engine/core/Enum.h"

namespace framework {

enum class EEnvironmentType { Initialization = 1, Core = 2, Main = 3, BattleRelease = 4, BattleDebug = 5 };
DESCRIBE_ENUM(EEnvironmentType, Initialization, Core, Main, BattleRelease, BattleDebug)

} // namespace framework
