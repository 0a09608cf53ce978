#pragma once

#include "engine/core/DateTime.h"

namespace meta {

/// The limits of promotion and offer timers.
struct TimeUtils {
    /// What a negative duration in a table stands for: thirty years.
    static constexpr float ActionEndlessDays = 10950;
    /// A timer is shown only while less than this is left.
    static constexpr engine::TimeSpan MaxShowTimer{99 * engine::TimeSpan::TicksPerDay};

    static constexpr float EndlessIfNegative(float days) { return days < 0 ? ActionEndlessDays : days; }
};

} // namespace meta
