/*
 * Sets up the platform interfaces around one engine, then drives it in real time. The constructor
 * must finish before a scene is loaded, and the window loop runs frames until the engine is asked
 * to quit. Each turn handles events, advances the game, draws, and sleeps out the rest of the
 * frame.
 */
#include "host/GameHost.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/render/Frame.h"
#include "host/Assets.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/SdlDisplay.h"
#include "host/graphics/SdlEvents.h"
#include "host/services/Services.h"
#include "host/services/SystemClocks.h"

#include <chrono>
#include <thread>

namespace host {

using namespace engine;

GameHost::GameHost(const HostOptions& options) {
    _engine.IsDebug = options.IsDebug;
    Platform::Install<IClocks>(options.Clocks ? options.Clocks : std::make_shared<SystemClocks>());
    MountAssets(options.Assets);
    InstallHeadlessGraphics();
    // Installed after the offscreen display, so that the window takes its place.
    if (!options.IsHeadless)
        Platform::Install<IDisplay>(std::make_shared<SdlDisplay>(SdlDisplay::Kind::Window));
    InstallServices({options.DataDirectory, options.SettingsFile, !options.IsHeadless});
}

void GameHost::StartGame() {
    Resources::LoadScene("Startup");
}

void GameHost::RunInWindow() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    auto& display = dynamic_cast<SdlDisplay&>(Platform::Get<IDisplay>());
    SdlEvents events(display);
    for (Clock::time_point previous = Clock::now(); !_engine.IsQuitRequested();) {
        const Clock::time_point start = Clock::now();
        // Measured from start to start, so it includes the last frame's drawing and sleep. It is
        // updated while minimized too, so the game does not leap forward when restored.
        const float elapsed = Seconds(start - std::exchange(previous, start)).count();
        display.FitScreen();
        events.Pump();
        // While capturing, each frame advances by a fixed step: at a rate of 30 it is 1/30 s,
        // however long the frame took.
        if (!events.IsMinimized() || _engine.RunsInBackground)
            _engine.RunFrame(Frame::CaptureRate() > 0 ? 1 / static_cast<float>(Frame::CaptureRate()) : elapsed);
        if (!events.IsMinimized()) {
            Frame::Draw();
            display.Present(_engine.UsesVerticalSync);
        }

        // With vertical sync the limit is loose: it only matters where the driver does not wait after all.
        const bool isPacedByScreen = _engine.UsesVerticalSync && !events.IsMinimized();
        // A limit of 250 gives frames of at least 4,000 microseconds, one of 60 gives 16,666. A
        // frame that overran does not sleep.
        const int limit = isPacedByScreen || _engine.TargetFrameRate <= 0 ? 250 : _engine.TargetFrameRate;
        std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / limit));
    }
}

} // namespace host
