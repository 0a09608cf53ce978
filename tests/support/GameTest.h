#pragma once

#include "framework/di/DiWrapper.h"
#include "host/GameHost.h"
#include "host/services/ServiceFaults.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/VirtualClocks.h"
#include "support/EngineTest.h"

namespace services {
struct PlayerProgress;
}

namespace tests {

/// The real game, headless, on a temporary data directory and virtual clocks that start at 2027-01-04 12:00 UTC.
/// It is not started yet, so that a test can first store a progress or switch on a fault; then call `Boot`.
/// A logged exception fails the test unless it clears `Logs`.
class GameTest : public ::testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts the game and waits until the loading screen has gone.
    void Boot();
    /// Starts the game without waiting.
    void Start();
    void WaitUntilLoaded();
    static bool IsLoaded();

    /// Quits, and prepares another run with `Options` on the same boot of the machine. Faults are switched off again.
    void Relaunch();
    void Restart();
    /// Quits, starts the machine again, and boots the game.
    void Reboot();

    template <class Service>
    static Service& Get() {
        return framework::DiWrapper::Resolver().Get<Service>();
    }

    static services::PlayerProgress& Progress();
    static host::ServiceFaults& Faults() { return engine::Local<host::ServiceFaults>(); }

    /// The progress on the device, as JSON.
    static std::string StoredProgress();
    static void StoreProgress(const std::string& json);
    /// Writes a file below `Folder`.
    void WriteFile(const std::string& name, const std::string& content) const;
    std::string ReadFile(const std::string& name) const;

    template <class T>
    T Await(engine::Task<T> task) {
        ThePlayer.WaitUntil([&] { return task.IsDone(); }, "a task");
        return task.Result();
    }

    // These mount a copy of a shipped table in its place. Call them after `Relaunch`.

    /// With every `name` spelt `misspelt`.
    static void MountMisspeltTable(const std::string& table, const std::string& name, const std::string& misspelt);
    /// With these rows after its last, each of cells parted by "|", around which spaces are dropped.
    static void MountTableWithRows(const std::string& table, const std::vector<std::string>& rows);
    /// Also lets the pop-up that shows the text fade in.
    void WaitForText(const std::string& text);
    /// Sets the device clock, as a player does; the game's time does not follow within a boot.
    void SkipHours(double hours) { Clocks->SetDeviceClockBy(engine::TimeSpan::FromHours(hours)); }
    /// Lets that much time pass on every clock without running frames, as when the machine sleeps.
    void SleepHours(double hours) { Clocks->Sleep(engine::TimeSpan::FromHours(hours)); }
    /// Moves the game's own time, forward or back, as only the time cheats can. A restart undoes it, which leaves the
    /// times written meanwhile ahead of the game's time.
    static void CheatHours(double hours);

    engine::LogCapture Logs;
    const std::shared_ptr<playtest::VirtualClocks> Clocks =
        std::make_shared<playtest::VirtualClocks>(engine::DateTime::FromParts(2027, 1, 4, 12));
    /// Removed afterwards. The data directory is its "device".
    const std::filesystem::path Folder;
    host::HostOptions Options;
    playtest::Player ThePlayer;

private:
    void Quit();

    std::unique_ptr<host::GameHost> _host;
};

} // namespace tests
