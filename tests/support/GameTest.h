#pragma once

#include "framework/di/DiWrapper.h"
#include "host/GameHost.h"
#include "host/services/ServiceFaults.h"
#include "playtest/driver/Player.h"
#include "support/EngineTest.h"

namespace services {
struct PlayerProgress;
}

namespace tests {

/// The real game, headless, on a temporary data directory and a virtual clock that starts at 2027-01-04 12:00 UTC.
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

    /// Quits, and prepares another run with `Options`. Faults are switched off again.
    void Relaunch();
    void Restart();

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
    void SkipHours(double hours) { _startTime = _startTime.AddHours(hours); }

    engine::LogCapture Logs;
    /// Removed afterwards. The data directory is its "device".
    const std::filesystem::path Folder;
    host::HostOptions Options;
    playtest::Player ThePlayer;

private:
    engine::DateTime _startTime = engine::DateTime::FromParts(2027, 1, 4, 12);
    std::unique_ptr<host::GameHost> _host;
};

} // namespace tests
