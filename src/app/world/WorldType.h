/*
 * Names the two worlds that the menu can show.
 */
#pragma once

#include "engine/core/Enum.h"

namespace app {

enum class WorldType { Castle = 0, City = 1 };
DESCRIBE_ENUM(WorldType, Castle, City)

} // namespace app
