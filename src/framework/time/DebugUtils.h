#pragma once

#include "framework/Prelude.h"

namespace framework {

/// The switch between development and player behaviour; `--debug` turns it on.
class DebugUtils {
public:
    static bool IsDebug() { return Engine::Current().IsDebug; }
    static bool IsRelease() { return true; }
};

} // namespace framework
