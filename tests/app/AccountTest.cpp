/*
 * Plays out a conflict between the saves of two devices and checks which stage each one holds
 * afterwards. SetUp leaves the second directory current with the question open, so a test begins
 * by tapping an answer. StageOn then switches the directory and restarts, which changes the
 * current device for whatever follows.
 */
#include "MenuTest.h"

namespace tests {
namespace {

using playtest::Player;

/// Two data directories with one account and one cloud folder, worked by taps from the main window. The first has
/// put stage 12 into the cloud; the second, at stage 7, is being asked which copy to keep.
class AccountTest : public MenuTest {
protected:
    void SetUp() override {
        WriteFile("settings.json", R"({"CloudFolder": "cloud", "AccountName": "both"})");
        Options.SettingsFile = Folder / "settings.json";
        Relaunch();
        Open();
        SignIn();
        ASSERT_FALSE(Shows("InfoPushWindow")) << "an empty cloud takes the progress without a question";

        // Only the data directory changes; the settings with the cloud folder and the account
        // stay, so this launch meets the stage 12 already in the cloud.
        Options.DataDirectory = Folder / "second";
        Relaunch();
        Open(R"({"Battles": {"BattleLevel": 7}})");
        SignIn();
        ASSERT_TRUE(Player::Sees("Local: stage 7") && Player::Sees("Cloud: stage 12"));
    }

    void SignIn() {
        Tap("SettingsButton");
        Tap("SettingsWindow/SignInButton");
    }

    // Leaves that directory current. The restart comes before the read, so the number is what a
    // fresh start arrives at.
    int StageOn(const std::string& device) {
        Options.DataDirectory = Folder / device;
        Restart();
        return Progress().Battles.BattleLevel;
    }

    static bool HasQuit() { return engine::Engine::Current().IsQuitRequested(); }
};

TEST_F(AccountTest, TheLocalCopyGoesToBothDevices) {
    Tap("InfoPushWindow/CancelButton");
    EXPECT_FALSE(Shows("InfoPushWindow"));
    EXPECT_TRUE(Shows("SignOutButton"));
    EXPECT_EQ(StageOn("device"), 7);
    EXPECT_EQ(StageOn("second"), 7);
}

TEST_F(AccountTest, TheCloudCopyGoesToBothDevices) {
    Tap("InfoPushWindow/ConfirmButton");
    WaitForText("Restart the game");
    Tap("InfoPushWindow/ConfirmButton");
    EXPECT_TRUE(HasQuit());
    EXPECT_EQ(StageOn("second"), 12);
    EXPECT_EQ(StageOn("device"), 12);
}

TEST_F(AccountTest, DeletingTheAccountTakesThreeTapsAndSparesTheOtherDevicesOwnCopy) {
    Tap("InfoPushWindow/CancelButton");
    Tap("SettingsWindow/DeleteButton");
    // The check comes before each tap, so neither the first nor the second may quit; the third
    // must.
    for (int tap = 0; tap < 3; ++tap) {
        EXPECT_FALSE(HasQuit());
        Tap("RemoveProgressWindow/ActionButton");
    }
    EXPECT_TRUE(HasQuit());
    EXPECT_EQ(StageOn("second"), 1);

    Options.DataDirectory = Folder / "device";
    Relaunch();
    Start();
    WaitForText("could not sign you in");
    Logs.Clear();
    EXPECT_EQ(StageOn("device"), 12);
}

} // namespace
} // namespace tests
