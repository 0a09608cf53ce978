#pragma once

#include "engine/core/DateTime.h"

namespace engine {

/// How far the device's clock is ahead of UTC at that moment; negative in the west.
TimeSpan LocalUtcOffset(DateTime moment);

} // namespace engine
