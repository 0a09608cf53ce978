/*
 * Runs the loading sequence from launch to the main game and checks it through the log, the files
 * on the device and the texts on screen. Tests that expect loading to finish use Boot(), while
 * those that expect it to stop at a message use Start() and wait for that text. Faults and broken
 * files are put in place before the launch that should meet them.
 */
#include "framework/startup/Startup.h"
#include "app/environments/BattleEnvironments.h"
#include "engine/assets/Resources.h"
#include "framework/environments/GameController.h"
#include "framework/startup/StartupConfig.h"
#include "services/progress/PlayerProgress.h"
#include "support/GameTest.h"

namespace tests {
namespace {

using namespace engine;
using namespace framework;
using playtest::Player;

class StartupTest : public GameTest {
protected:
    // Needs the message window to be open already. Checks first that loading has not finished,
    // then that the confirm button asks the engine to quit.
    void ExpectTheButtonQuits() {
        EXPECT_FALSE(IsLoaded());
        ThePlayer.Tap("InfoPushWindow/ConfirmButton");
        ThePlayer.Wait(0.5f);
        EXPECT_TRUE(Engine::Current().IsQuitRequested());
    }
};

TEST_F(StartupTest, ReportsEveryStepOnceAndInOrder) {
    Boot();
    EXPECT_THAT(Logs.Messages(LogLevel::Error), ::testing::IsEmpty());
    EXPECT_TRUE(GameController::IsEnvironmentReady(EEnvironmentType::BattleRelease));
    EXPECT_THAT(StoredProgress(), ::testing::HasSubstr(R"("RegistrationDate":"2027-01-04)"));

    std::vector<std::string> reported;
    for (const std::string& line : strings::Split(ReadFile("device/analytics.log"), '\n')) {
        if (strings::Contains(line, "game_loading"))
            reported.push_back(strings::Split(line, '\t').back());
    }
    std::vector<std::string> expected;
    // Steps below 50 carry no session value: 45 gives {"step":"45","session":"<no data>"}, and 50
    // is the first to give "isFirst". Comparing whole lists catches a missing, doubled or
    // misplaced step alike.
    for (const int step : {0, 1, 2, 3, 4, 10, 40, 45, 50, 70, 90, 100})
        expected.push_back(
            fmt::format(R"({{"step":"{0}","session":"{1}"}})", step, step < 50 ? "<no data>" : "isFirst"));
    EXPECT_EQ(reported, expected);
}

TEST_F(StartupTest, EveryServiceOfEveryEnvironmentCanBeBuilt) {
    engine::Resources::LoadData<framework::StartupSettings>("Presets/StartupSettings").GameConfig.Validate(true);
    EXPECT_TRUE(Logs.Contains("Validation succeed"));
}

TEST_F(StartupTest, OfflineItWaitsForARetry) {
    Faults().IsOffline = true;
    Start();
    WaitForText("No connection");
    EXPECT_TRUE(Player::Sees("Loading 1%"));
    EXPECT_TRUE(Logs.Contains("[InternetChecker] Retry 6, delay: 4"));

    // The connection has to be back before the tap, or the retry would meet the same fault.
    Faults().IsOffline = false;
    ThePlayer.Tap("Retry");
    WaitUntilLoaded();
}

TEST_F(StartupTest, GoesOnWithoutTheRemoteConfiguration) {
    // A string that the line ends is one that the parser's own message would quote.
    WriteFile("device/remote-config.json", "{\n  \"app_version\": 1,\n  \"update_app_url\": \"https://x/?key=hush\n}");
    Boot();
    EXPECT_TRUE(Logs.Contains("remote-config.json: line 3 is not valid JSON (column"));
    EXPECT_FALSE(Logs.Contains("hush"));
    EXPECT_TRUE(Logs.Contains("(attempt 2/3). Retrying in 2000ms"));
    EXPECT_TRUE(Logs.Contains("RemoteConfigService - RemoteConfig fetch failed after 3 attempts"));
}

TEST_F(StartupTest, AnOutdatedBuildIsSentToTheStore) {
    WriteFile("device/remote-config.json", R"({"app_version": 9999, "update_app_url": "https://example.org/store"})");
    Start();
    WaitForText("Update needed");
    ExpectTheButtonQuits();
    EXPECT_TRUE(Logs.Contains("Opening https://example.org/store"));
}

TEST_F(StartupTest, ARemoteVersionThatIsNoWholeNumberRequiresNone) {
    // A fraction, a number of 20 digits that is too large even for 64 bits, and a text with format
    // marks that must reach the log unchanged. None of them may count as a required version.
    for (const char* version : {"1.5", "99999999999999999999", "%n{0}"}) {
        Relaunch();
        WriteFile("device/remote-config.json", fmt::format(R"({{"app_version": "{0}"}})", version));
        Boot();
        EXPECT_TRUE(Logs.Contains(fmt::format("Can't convert string '{0}' to int", version))) << version;
        EXPECT_FALSE(Player::Sees("Update needed")) << version;
    }
}

TEST_F(StartupTest, AFailedOnlineKitEndsInAMessage) {
    Faults().KitInitializationFails = true;
    Start();
    WaitForText("could not sign you in");
    ExpectTheButtonQuits();
    Logs.Clear();
}

TEST_F(StartupTest, AStepThatThrowsEndsInAMessage) {
    for (const char* file : {"Configs/Castle.tsv", "Scenes/MainScene.xml"}) {
        Relaunch();
        Resources::MountText(file, "broken\nbroken");
        Start();
        WaitForText("The game could not start");
        ExpectTheButtonQuits();
    }
    Logs.Clear();
}

TEST_F(StartupTest, QuitsCleanlyAtAnyMomentOfLoading) {
    // Stops after 0, 3, 6 and so on up to 57 frames, 20 launches in all, the first before any
    // frame has run. The full Boot() afterwards shows that none of them left something that blocks
    // loading.
    for (int frames = 0; frames < 60; frames += 3) {
        Start();
        ThePlayer.RunFrames(frames);
        Relaunch();
    }
    Boot();
}

TEST_F(StartupTest, BattleEnvironmentsSwapAndTheGameRestartsInPlace) {
    Boot();
    Await(app::TdBattleEnvironmentSwitcher::LoadDebugModule());
    EXPECT_FALSE(GameController::IsEnvironmentReady(EEnvironmentType::BattleRelease));
    EXPECT_TRUE(GameController::IsEnvironmentReady(EEnvironmentType::BattleDebug));

    Progress().Player.CurrentXp = 7;
    Await(GameRestarter::Restart());
    // The release environment was switched off above, so its being ready again marks the end of
    // the restart.
    ThePlayer.WaitUntil([] { return GameController::IsEnvironmentReady(EEnvironmentType::BattleRelease); },
                        "a restart");
    EXPECT_EQ(Progress().Player.CurrentXp, 7);
}

} // namespace
} // namespace tests
