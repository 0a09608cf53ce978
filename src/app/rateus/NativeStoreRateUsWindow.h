#pragma once

#include "framework/Prelude.h"

namespace app {

/// The store's own review prompt, which runs to its end at most once for each installation.
class NativeStoreRateUsWindow {
public:
    static constexpr const char* WindowWasShown_PrefKey = "NativeStoreRateUsWindow:WindowWasShown";

    /// True when the prompt ran to its end.
    static Task<bool> Show();
};

} // namespace app
