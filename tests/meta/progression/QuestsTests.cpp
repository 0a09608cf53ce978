/*
 * Plays the quests in the booted game: events add to saved conditions, finished quests are claimed
 * from the window, and the clock renews daily and weekly progress. Tests put small tables and a
 * patched save in place before booting, send events through the tracker, move the clock, and then
 * compare saved values, balances and the labels on screen. Sleeping stands for time that passes,
 * while cheating hours sets the clock forwards or backwards.
 */
#include "data/resources/ResourceService.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Label.h"
#include "meta/progression/quests/IQuestsService.h"
#include "meta/progression/quests/QuestTaskDetailsWindow.h"
#include "meta/progression/quests/QuestTaskTracker.h"
#include "meta/progression/quests/QuestWindowPresenter.h"
#include "meta/progression/quests/QuestsConfig.h"
#include "playtest/driver/Saves.h"
#include "playtest/driver/Windows.h"
#include "services/progress/PlayerProgress.h"
#include "support/GameTest.h"
#include "ui/rewards/RewardItem.h"

namespace tests {
namespace {

using namespace meta;
using data::ResourceType;
using playtest::Player;

/// The real game on Monday at noon.
class QuestsTest : public GameTest {
protected:
    // The patched save is stored before the boot, which reads it, and the call returns with the
    // main window reached.
    void BootWith(std::string_view savePatch = {}) {
        StoreProgress(playtest::PreparedSave("mid-game", savePatch));
        Boot();
        playtest::ReachMainWindow(ThePlayer);
    }

    /// Quest 1 takes 10 chests, and quest 2 a castle and two archer upgrades.
    void UseSmallTables() {
        // Writes both tables into the test's own folder and mounts it. Tests call this before
        // BootWith, so that the game loads these tables from the start.
        WriteFile("assets/Configs/QuestConditions.tsv",
                  "Name\tType\nchests\tOpenChest\ncastle\tUpgradeCastle\narchers\tUpgradeArchers");
        WriteFile("assets/Configs/Quests.tsv",
                  "Id\n"
                  "1\tChests\t"
                  R"({"Conditions":[{"Name":"chests","TargetValue":10}]})"
                  "\t\"#quest_open_chest, chests\"\tChest\tResource:7:Gem,\tGoTo\n"
                  "2\tWalls\t"
                  R"({"Conditions":[{"Name":"castle","TargetValue":1},{"Name":"archers","TargetValue":2}]})"
                  "\tWalls\tBattle\tResource:9:Gem\tGoTo");
        Resources::Mount(Folder / "assets");
    }

    void OpenWindow() {
        Get<IQuestWindowService>().Show();
        playtest::WaitForWindow(ThePlayer, "QuestWindow", 10);
    }

    /// A player with activity points and one quest under way looks at the quests, for a clock to be moved under them.
    void OpenWithProgress() {
        UseSmallTables();
        BootWith(R"({"Resources": {"_resources": {"DailyActivityPoint": 100, "WeeklyActivityPoint": 200}}})");
        // 4 of the 10 chests leave the quest unfinished, so a wrong renewal shows up as a lost
        // count.
        Get<QuestTaskTracker>().SendOpenChestTask(4);
        OpenWindow();
    }

    /// What `OpenWithProgress` gave is still there once the quests have looked at the clock again.
    void ExpectProgressKept() {
        ThePlayer.Wait(21);
        EXPECT_EQ(Saved(1).Conditions.at(0).Value, 4);
        EXPECT_EQ(Amount(ResourceType::DailyActivityPoint), 100);
        EXPECT_EQ(Amount(ResourceType::WeeklyActivityPoint), 200);
    }

    // Returns a copy, so it has to be called again after each change; an unknown quest id throws.
    static services::QuestSaveData Saved(int questId) { return Progress().Quests.Quests.at(questId); }
    static int Amount(ResourceType type) { return Get<data::ResourceService>().GetAmount(type); }
    // A lower index means that the card stands earlier in the list.
    static int PlaceOf(const std::string& card) { return Player::Find(card).at(0)->SiblingIndex(); }
    /// The timer of the "Daily" or "Weekly" chests.
    static std::string TimerOf(const std::string& panel) {
        // Takes the first label that starts with a digit, as in "11h 59m", and so skips headings.
        // The check for empty text comes first because front() needs a character.
        for (const auto* label : Player::Find(panel).at(0)->GetComponentsInChildren<engine::Label>()) {
            if (const std::string text = label->PlainText(); !text.empty() && std::isdigit(text.front()))
                return text;
        }
        return {};
    }
};

TEST_F(QuestsTest, ConditionsAddUpAndStopAtTheirTargetsAndTheBadgeFollows) {
    UseSmallTables();
    BootWith();
    int badgeChanges = 0;
    // Declared after the counter that its callback writes to, so it is destroyed before the
    // counter is.
    const Subscription badge = Get<IQuestsService>().OnTasksStateChanged.Subscribe([&] { ++badgeChanges; });
    const auto& tracker = Get<QuestTaskTracker>();

    tracker.SendOpenChestTask(8);
    tracker.SendCastleUpgradeTask();
    tracker.SendCastleUpgradeTask();
    tracker.SendArchersUpgradeTask();
    OpenWindow();
    EXPECT_TRUE(Player::Sees("Open 10 chests"));
    // Two castle upgrades count as 1, the target, and one archer upgrade adds 1, out of 1 + 2.
    // Without the stop at the target this would read 3/3.
    EXPECT_TRUE(Player::Sees("2/3"));
    EXPECT_LT(PlaceOf("Quest_Chests"), PlaceOf("Quest_Walls"));
    // Progress alone does not raise the event: no quest is complete yet.
    EXPECT_EQ(badgeChanges, 0);

    tracker.SendOpenChestTask(5);
    ThePlayer.RunFrames(5);
    // 8 + 5 would be 13, but the value stops at the target of 10.
    EXPECT_EQ(Saved(1).Conditions.at(0).Value, 10);
    EXPECT_TRUE(Get<IQuestsService>().HasCompletedTask());
    EXPECT_EQ(badgeChanges, 1);

    const int gems = Amount(ResourceType::Gem);
    auto& claim = Player::Find("Quest_Chests/GoToButton").at(0)->RequireComponent<ui::ButtonListener>();
    // Two clicks in a row must pay the 7 gems once.
    claim.OnPointerClick({});
    claim.OnPointerClick({});
    ThePlayer.RunFrames(5);
    EXPECT_EQ(Amount(ResourceType::Gem), gems + 7);
    // The claimed quest moves behind the unfinished one, and with nothing left to claim the badge
    // changes a second time.
    EXPECT_GT(PlaceOf("Quest_Chests"), PlaceOf("Quest_Walls"));
    EXPECT_EQ(badgeChanges, 2);
}

TEST_F(QuestsTest, SavedQuestsSurviveAChangeOfTheTables) {
    UseSmallTables();
    // The start times belong to the current day and week, so the quests are kept and not renewed.
    // Quest 1 names a condition that the table lacks, and quest 9 is not in the table at all.
    BootWith(R"({"Quests": {
        "DailyQuestsStartsTime": "2027-01-04T00:00:00Z", "WeeklyQuestsStartsTime": "2027-01-04T00:00:00Z",
        "Quests": {"1": {"Conditions": [{"Name": "retired", "Value": 3}], "Completed": true},
                   "9": {"Conditions": [{"Name": "chests", "Value": 1}], "Completed": false}}}})");

    // Quest 9 is dropped and quest 2 is added. Quest 1 gets the table's condition, starting from
    // 0, but stays completed.
    EXPECT_EQ(Progress().Quests.Quests.Keys(), (std::vector{1, 2}));
    EXPECT_EQ(Saved(1).Conditions.at(0).Name, "chests");
    EXPECT_EQ(Saved(1).Conditions.at(0).Value, 0);
    EXPECT_TRUE(Saved(1).Completed);

    // Reaching the target again must not reopen a completed quest, or its reward could be claimed
    // twice.
    Get<QuestTaskTracker>().SendOpenChestTask(10);
    ThePlayer.RunFrames(2);
    EXPECT_FALSE(Get<IQuestsService>().HasCompletedTask());
}

TEST_F(QuestsTest, AtMidnightOldQuestsStopCountingAndTheFallingBarOpensNothing) {
    UseSmallTables();
    BootWith(R"({"Resources": {"_resources": {"DailyActivityPoint": 100}}})");
    Get<QuestTaskTracker>().SendOpenChestTask(4);
    OpenWindow();
    const int gold = Amount(ResourceType::Gold);

    // Twelve hours from noon lead to midnight, when the daily points go to zero.
    SleepHours(12);
    ThePlayer.WaitUntil([] { return Amount(ResourceType::DailyActivityPoint) == 0; }, "the new day", 11);
    auto& chest = Player::Find("Daily/Chest1/ChestView").at(0)->RequireComponent<ChestView>();
    // The points are already gone while the falling bar still shows the chest as ready. The tap
    // has to land in this moment, so the test stops if the moment was missed.
    ASSERT_EQ(chest.State(), ChestState::ReadyToComplete);
    Player::Find("Daily/Chest1/ChestButton").at(0)->RequireComponent<ui::ButtonListener>().OnPointerClick({});
    ThePlayer.Wait(1);

    // The tap is judged by the real points: no gold is paid and no other window opens.
    EXPECT_EQ(Amount(ResourceType::Gold), gold);
    EXPECT_EQ(playtest::TopWindowName(), "QuestWindow");
    EXPECT_EQ(chest.State(), ChestState::Closed);
    // The card was filled anew for the new day; a second reward item would mean that the old one
    // was left in it.
    EXPECT_EQ(Player::Find("Quest_Chests").at(0)->GetComponentsInChildren<ui::RewardItem>().size(), 1u);
    Get<QuestTaskTracker>().SendOpenChestTask(1);
    // The count starts from 0 again; carried over from yesterday it would be 4 + 1 = 5.
    EXPECT_EQ(Saved(1).Conditions.at(0).Value, 1);
}

TEST_F(QuestsTest, AfterTheClockGoesBackTheQuestsHoldUntilTheNextDayStarts) {
    OpenWithProgress();

    // From Monday noon to a Sunday noon a year earlier: both timers end at the coming midnight.
    CheatHours(-365 * 24);
    ExpectProgressKept();
    EXPECT_EQ(Player::Find("QuestWindow/NewQuestsLabel").at(0)->RequireComponent<engine::Label>().PlainText(),
              "New quests in 11h 59m");
    EXPECT_EQ(TimerOf("Daily"), "11h 59m");
    // The coming midnight ends the Sunday and with it the week, so the weekly timer equals the
    // daily one.
    EXPECT_EQ(TimerOf("Weekly"), "11h 59m");

    SleepHours(12);
    ThePlayer.WaitUntil([] { return Amount(ResourceType::DailyActivityPoint) == 0; }, "the next day", 11);
    EXPECT_EQ(Saved(1).Conditions.at(0).Value, 0);
    // Monday starts a day and a week at once, so both kinds of points are reset.
    EXPECT_EQ(Amount(ResourceType::WeeklyActivityPoint), 0);
}

TEST_F(QuestsTest, AClockSetBackOverMidnightAndForwardAgainRenewsNothing) {
    OpenWithProgress();

    // From Monday noon back to Sunday at 23:00, and on again.
    CheatHours(-13);
    ExpectProgressKept();
    // At 23:00 on Sunday the next day and the next week start at the same midnight.
    EXPECT_EQ(TimerOf("Daily"), TimerOf("Weekly"));
    CheatHours(13);
    ExpectProgressKept();
    EXPECT_EQ(TimerOf("Daily"), "11h 59m");
    // From just past Monday noon to the next Monday is a little under 6 days and 12 hours.
    EXPECT_EQ(TimerOf("Weekly"), "6d 11h");

    SleepHours(12);
    ThePlayer.WaitUntil([] { return Amount(ResourceType::DailyActivityPoint) == 0; }, "Tuesday", 11);
    EXPECT_EQ(Saved(1).Conditions.at(0).Value, 0);
    // Tuesday renews the day but not the week, so the weekly points stay.
    EXPECT_EQ(Amount(ResourceType::WeeklyActivityPoint), 200);
}

TEST_F(QuestsTest, EveryClosedChestShowsItsHintUntilTheNextTap) {
    BootWith();
    OpenWindow();
    for (const char* bar : {"Daily", "Weekly"}) {
        for (int i = 1; i <= 5; ++i) {
            ThePlayer.Tap(fmt::format("{0}/Chest{1}/ChestButton", bar, i));
            EXPECT_EQ(Player::Find("QuestWindow/Hint").size(), 1u);
            // The first chest's hint is closed by a second tap on the same chest, which must not
            // open it again. The other hints are closed by a tap elsewhere.
            ThePlayer.Tap(i == 1 ? fmt::format("{0}/Chest1/ChestButton", bar) : "QuestWindow/NewQuestsLabel");
            EXPECT_TRUE(Player::Find("QuestWindow/Hint").empty());
        }
    }
}

TEST(QuestResetTime, IsWhatTheLocalClockShows) {
    // The time shown is midnight UTC plus the offset, wrapped into one day: -3.5 gives 24:00 -
    // 3:30 = 20:30. Minutes of the offset appear when there are some, and -0.5 has to keep its
    // minus sign although its hours are zero.
    const std::pair<double, const char*> cases[] = {{0, "00:00 (UTC+0)"},       {3, "03:00 (UTC+3)"},
                                                    {-5, "19:00 (UTC-5)"},      {-3.5, "20:30 (UTC-3:30)"},
                                                    {5.75, "05:45 (UTC+5:45)"}, {-0.5, "23:30 (UTC-0:30)"}};
    for (const auto& [hours, text] : cases)
        EXPECT_EQ(QuestTaskDetailsWindowPresenter::ToResetTimeText(TimeSpan::FromHours(hours)), text);
}

} // namespace
} // namespace tests
