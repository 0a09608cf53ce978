#pragma once

#include "framework/Prelude.h"

namespace battle {

/// Waits that long in game time, counted in fixed steps, and resumes between two of them.
inline Task<> FixedDelay(float seconds, CancellationToken token) {
    for (float waited = 0; waited < seconds; waited += Time::FixedDeltaTime())
        co_await NextFixedStep(token);
}

} // namespace battle
