#pragma once

#include "framework/Prelude.h"

namespace app {

/// Keeps exactly the wanted one of the two battle environments loaded: that of real battles, or that of test levels.
class TdBattleEnvironmentSwitcher {
public:
    static Task<> LoadReleaseModule();
    static Task<> LoadDebugModule();
    static Task<> UnloadModules();
};

} // namespace app
