#pragma once

#include "framework/Prelude.h"

namespace data {

class ExitGameUtils {
public:
    /// The run ends after this frame, and a pending save is written first.
    static void ExitGame() { Engine::Current().Quit(); }
};

} // namespace data
