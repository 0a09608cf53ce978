/*
 * Runs the game as one host at a time over a temporary folder and virtual clocks that outlive it.
 * The constructor already prepares a host but leaves the game unstarted. A relaunch replaces the
 * host and keeps the folder and the clocks, so what one run saved is there for the next. Table
 * changes are made on text read from the source folder and then mounted, which leaves the shipped
 * files as they are.
 */
#include "support/GameTest.h"

#include "app/loading/LoadingRoot.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "framework/time/ITimeService.h"
#include "host/BuildPaths.h"
#include "host/services/Crypto.h"
#include "host/services/Files.h"
#include "services/progress/ISaveLoadService.h"

namespace tests {

using namespace engine;

GameTest::GameTest()
    : Folder(std::filesystem::temp_directory_path() / ("castle-defence-test-" + host::crypto::RandomHex(8))) {
    Options.DataDirectory = Folder / "device";
    Options.Clocks = Clocks;
    Relaunch();
}

GameTest::~GameTest() {
    // The host goes first, while its folder still exists, and the log is checked last, so that an
    // exception logged during shutdown also fails the test.
    _host.reset();
    std::filesystem::remove_all(Folder);
    EXPECT_THAT(Logs.Messages(LogLevel::Exception), ::testing::IsEmpty());
}

void GameTest::Quit() {
    if (_host)
        Clocks->EndRun();
    _host.reset();
}

void GameTest::Relaunch() {
    Quit();
    // `Quit` has already destroyed the old host; this assignment alone would build the new one
    // while the old one still lived.
    _host = std::make_unique<host::GameHost>(Options);
    Clocks->BeginRun();
    Random::Seed(1);
}

void GameTest::Start() {
    _host->StartGame();
}

void GameTest::Boot() {
    Start();
    WaitUntilLoaded();
}

void GameTest::Restart() {
    Relaunch();
    Boot();
}

void GameTest::Reboot() {
    Quit();
    // The clocks reboot between two runs. `Relaunch` quits again, which does nothing now that the
    // host is gone.
    Clocks->Reboot();
    Relaunch();
    Boot();
}

void GameTest::WaitUntilLoaded() {
    if (ThePlayer.TryWaitUntil(&IsLoaded, 30))
        return;
    // In the order logged, since a failure may only point at an error before it.
    std::string logged;
    for (const LogEntry& entry : Logs.Entries())
        if (entry.Level == LogLevel::Error || entry.Level == LogLevel::Exception)
            logged += "\n" + entry.Message;
    Fail("The game did not load. It logged:{0}", logged.empty() ? " no error" : logged);
}

bool GameTest::IsLoaded() {
    // No screen counts as not loaded, so a wait that begins before the screen exists goes on.
    const auto* screen = Scene::FindFirst<app::LoadingRoot>(true);
    return screen && !screen->Object().IsActiveSelf();
}

services::PlayerProgress& GameTest::Progress() {
    return Get<services::ISaveLoadService>().Progress();
}

std::string GameTest::StoredProgress() {
    return Platform::Get<IPreferences>().GetString("progress");
}

void GameTest::StoreProgress(const std::string& json) {
    Platform::Get<IPreferences>().SetString("progress", json);
}

void GameTest::WriteFile(const std::string& name, const std::string& content) const {
    host::CreatePrivateDirectory((Folder / name).parent_path());
    host::WriteFileAtomically(Folder / name, content);
}

namespace {

std::string ShippedTable(const std::string& table) {
    const auto rows =
        host::ReadFileIfExists(std::filesystem::path(host::SourceFolder) / "assets/Configs" / (table + ".tsv"));
    if (!rows)
        Fail("There is no shipped table '{0}'", table);
    return *rows;
}

void MountTable(const std::string& table, std::string rows) {
    engine::Resources::MountText("Configs/" + table + ".tsv", std::move(rows));
}

} // namespace

void GameTest::MountMisspeltTable(const std::string& table, const std::string& name, const std::string& misspelt) {
    const std::string rows = ShippedTable(table);
    // Without this check, a name that the table does not hold would leave the rows unchanged, and
    // the test would run on the shipped table.
    if (rows.find(name) == std::string::npos)
        Fail("The shipped table '{0}' has no '{1}'", table, name);
    MountTable(table, engine::strings::ReplaceAll(rows, name, misspelt));
}

void GameTest::MountTableWithRows(const std::string& table, const std::vector<std::string>& rows) {
    std::string text = ShippedTable(table);
    for (const std::string& row : rows) {
        text += '\n';
        std::string_view rest = row;
        // "a | b||c" becomes the cells a, b, an empty one and c, parted by tabs; the last is added
        // after the loop.
        for (size_t bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
            text += engine::strings::Trim(rest.substr(0, bar));
            text += '\t';
            rest.remove_prefix(bar + 1);
        }
        text += engine::strings::Trim(rest);
    }
    MountTable(table, std::move(text));
}

std::string GameTest::ReadFile(const std::string& name) const {
    // A missing file reads the same as an empty one.
    return host::ReadFileIfExists(Folder / name).value_or("");
}

void GameTest::CheatHours(double hours) {
    Get<framework::ITimeService_Debug>().IncreaseUtcNowOffset(TimeSpan::FromHours(hours));
}

void GameTest::WaitForText(const std::string& text) {
    ThePlayer.WaitUntil([&] { return playtest::Player::Sees(text); }, text, 30);
    ThePlayer.Wait(0.5f);
}

} // namespace tests
