#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "host/GameHost.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/VirtualClocks.h"

namespace playtest {

struct SessionOptions {
    /// Without a data directory, a temporary one is made and removed afterwards.
    host::HostOptions Host;
    uint64_t Seed = 1;
    engine::DateTime Now = engine::DateTime::FromParts(2027, 1, 4, 12);
    engine::Vector2 ScreenSize = engine::Screen::DesignSize;
    /// False leaves the stage empty, with only the texts loaded.
    bool StartsGame = true;
};

/// The real game on virtual clocks, with no display. Running a frame throws if it logged an exception, a missing
/// resource or a missing text key.
class Session : public Player {
public:
    explicit Session(SessionOptions options = {});
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    /// Quits and starts again on the same data and the same boot of the machine, with the clocks running on.
    /// With a progress, that replaces the stored one in between.
    void Restart(const std::optional<std::string>& progress = {});
    /// The same, on a new boot of the machine.
    void Reboot();
    /// Ends the run, and throws if that logged a fault.
    void Quit();
    /// Sets the device clock, as a player does.
    void SkipHours(double hours) { _clocks->SetDeviceClockBy(engine::TimeSpan::FromHours(hours)); }
    /// Lets that much real time pass on every clock, with no frames.
    void SleepHours(double hours) { _clocks->Sleep(engine::TimeSpan::FromHours(hours)); }

    /// As given at the first start.
    const SessionOptions& Options() const { return _options; }
    const std::filesystem::path& DataDirectory() const { return _options.Host.DataDirectory; }
    /// The stored progress as JSON; empty when nothing is stored.
    static std::string StoredProgress();
    /// Throws the first fault logged since the last call, if there was one.
    void ThrowLoggedFault();

private:
    void Start(const std::optional<std::string>& progress = {});

    SessionOptions _options;
    uint64_t _starts = 0;
    std::filesystem::path _temporaryDirectory;
    std::shared_ptr<VirtualClocks> _clocks;
    std::optional<std::string> _fault;
    engine::Subscription _watchingLog;
    std::unique_ptr<host::GameHost> _host;
};

} // namespace playtest
