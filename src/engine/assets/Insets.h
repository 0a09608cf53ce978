#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace engine {

/// Reads "all", "horizontal vertical" or "left top right bottom" as left, top, right and bottom. Blank is zero.
Vector4 ParseInsets(std::string_view text);

} // namespace engine
