#pragma once

#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "framework/Prelude.h"

namespace data {

class ExitGameUtils {
public:
    /// The run ends after this frame, and a pending save is written first.
    static void ExitGame() { Engine::Current().Quit(); }

    /// A start that stops waits on the player behind a pop-up. Where nobody can see the window, nobody can close it:
    /// the run then ends at once, failed, and the log has told why. True when it does.
    static bool EndStoppedStartIfUnseen() {
        IDisplay* display = Platform::Find<IDisplay>();
        if (!display || display->IsWatched())
            return false;
        Engine::Current().Quit(1);
        return true;
    }
};

} // namespace data
