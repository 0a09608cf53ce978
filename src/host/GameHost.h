#pragma once

#include "engine/core/Engine.h"
#include "engine/platform/Clocks.h"

#include <filesystem>
#include <memory>

namespace host {

struct HostOptions {
    std::filesystem::path DataDirectory;
    /// The checkout's own when it is empty.
    std::filesystem::path Assets;
    std::filesystem::path SettingsFile;
    bool IsDebug = false;
    /// Without a window, sound device, clipboard or browser.
    bool IsHeadless = true;
    /// The system's when none is given.
    std::shared_ptr<engine::IClocks> Clocks;
};

/// One run of the game: an engine with the assets mounted and every platform interface served.
/// The program, playtest and the tests all start the game through it.
class GameHost {
public:
    explicit GameHost(const HostOptions& options);

    /// Loads the start-up scene, which does the rest over the next frames.
    void StartGame();
    /// Opens the window and runs in real time until the player closes it or the game quits. Not for a headless host.
    void RunInWindow();

    engine::Engine& TheEngine() { return _engine; }

private:
    engine::Engine _engine;
};

} // namespace host
