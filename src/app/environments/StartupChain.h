#pragma once

#include "framework/Prelude.h"
#include "framework/environments/EEnvironmentType.h"

namespace app {

/// The input blocker that the main environment holds while it loads.
inline constexpr const char* InputBlockKey = "MainEnvironment_Loading";

/// Starts the switch to the next stage of start-up without waiting, and runs `then` once it has loaded.
/// If either fails, the player gets the reason and a button that quits, instead of a loading screen that never ends.
void ContinueStartup(EEnvironmentType next, std::function<Task<>()> then = {});

} // namespace app
