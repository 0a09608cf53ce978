#pragma once

#include "engine/core/Enum.h"

namespace engine {

/// How a motion spreads its way over its time. `Smooth` starts and ends at rest; `Step` jumps at the very end.
enum class Ease {
    Linear,
    Smooth,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};
DESCRIBE_ENUM(Ease, Linear, Smooth, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
              InOutCubic, InQuart, OutQuart, InOutQuart, InBack, OutBack, OutElastic, OutBounce)

/// The share of the way covered at the share `t` of the time. Some kinds overshoot, but all end at exactly 1.
float Eased(Ease ease, float t);

} // namespace engine
