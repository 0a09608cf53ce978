/*
 * Tests two kinds of pop-up: the queue that decides which push a window shows next, and the info
 * box that asks the player a question. The queue tests move the clock, ask on behalf of the main
 * window and read which push ran. The info box tests tap the real box and record the order in
 * which its answers and its awaiters run.
 */
#include "UiTest.h"
#include "data/constants/CommonConstantsConfig.h"
#include "ui/popups/InfoPushService.h"
#include "ui/popups/PushWindowService.h"
#include "ui/rewards/ClaimRewardWindowService.h"

namespace tests {
namespace {

using namespace engine;
using ::testing::ElementsAre;

class PushQueueTest : public UiTest {
protected:
    // The action appends its name, so two pushes shown by one request would read as one joined
    // word and fail the comparison.
    ui::PushWindowDto Push(const std::string& name, bool isShowOnce = true) {
        return {name, [] { return true; }, [this, name] { Shown += name; }, isShowOnce};
    }

    /// What the main window gets when it asks after that many minutes.
    std::string AskAfter(double minutes) {
        SleepHours(minutes / 60);
        Pushes.TryShowNextPush("MainWindow");
        // Empties Shown as it is read, so that each answer holds just what this request brought
        // up.
        return std::exchange(Shown, {});
    }

    ui::PushWindowPrioritiesConfig Priorities = MakeTable<ui::PushWindowPrioritiesConfig>(R"(
        A      | MainWindow | 5 |                  |           | 0
        B      | MainWindow | 5 |                  |           | 0
        Offer  | MainWindow | 7 |                  |           | 30
        Locked | MainWindow | 9 | MinBattleLevel:5 |           | 0
        Rate   | MainWindow | 1 |                  | BattleWon | 0)");
    data::CommonConstantsConfig Constants =
        MakeTable<data::CommonConstantsConfig>("push_window_common_cooldown_minutes | 5");
    ui::PushWindowService Pushes{Priorities, Tutorials, Constants, Progress.Clock};
    std::string Shown;
};

TEST_F(PushQueueTest, ShowsByPriorityWithinItsPausesAndKeepsWhatIsLocked) {
    for (const char* name : {"A", "B", "Locked", "Unlisted"})
        Pushes.AddCommonPush(Push(name));
    Pushes.AddCommonPush(Push("Offer", false));
    // The minutes add up to 0, 4, 6, 12, 18, 24 and 37. At 4 the shared pause of 5 still runs.
    // Offer, shown at 6, has a pause of its own of 30, so 24 brings nothing and 37 brings it
    // again. B precedes A, though both have priority 5 and A was added first.
    const std::pair<double, const char*> expected[] = {{0, "Unlisted"}, {4, ""}, {2, "Offer"}, {6, "B"},
                                                       {6, "A"},        {6, ""}, {13, "Offer"}};
    for (const auto& [minutes, name] : expected)
        EXPECT_EQ(AskAfter(minutes), name);
    Progress->Battles.BattleLevel = 9;
    EXPECT_EQ(AskAfter(6), "Locked");
}

TEST_F(PushQueueTest, ATriggerIgnoresTheSharedPauseButIsLostToABlocker) {
    Pushes.AddCommonPush(Push("A"));
    Pushes.AddCustomPush(Push("Rate"));
    Pushes.BlockPushes("Busy");
    // Sent while the queue is blocked, this trigger is lost: once the blocker has gone, A comes up
    // and not Rate. The second trigger shows Rate at once, although A has just started the shared
    // pause.
    Pushes.SetCustomTrigger(ui::CustomPushTrigger::BattleWon);
    EXPECT_EQ(AskAfter(0), "");
    Pushes.RemoveAllBlockers();
    EXPECT_EQ(AskAfter(0), "A");
    Pushes.SetCustomTrigger(ui::CustomPushTrigger::BattleWon);
    EXPECT_EQ(AskAfter(0), "Rate");
}

TEST_F(PushQueueTest, AForcedPopUpWaitsUntilTheClaimedRewardsAreClosed) {
    ui::ClaimRewardWindowPresenter presenter(Blocker, Pushes);
    const data::RewardData gold{100, data::ResourceReward{data::ResourceType::Gold}};
    Time::SetTimeScale(0);
    // The two lots of 100 gold are merged, which leaves two items, one of them reading 200. Time
    // is stopped, and the window must open and close all the same.
    presenter.Show({gold, {5, data::ResourceReward{data::ResourceType::Gem}}, gold}, {});
    Pushes.AddForcePush("Forced", [this] { Shown = "Forced"; });
    RunSeconds(1);
    EXPECT_EQ(AskAfter(0), "");
    EXPECT_EQ(presenter.Window().Order(), 300);
    EXPECT_EQ(Scene::FindAll<ui::ClaimRewardItem>().size(), 2u);
    EXPECT_TRUE(ThePlayer.Sees("200"));

    ThePlayer.Tap("CloseButton");
    RunSeconds(0.5f);
    // Nobody asks the queue here: closing the rewards is enough to release the forced push.
    EXPECT_EQ(Shown, "Forced");
}

class InfoPushTest : public UiTest {
protected:
    ui::GenericInfoState Question(bool blocksBackground = false) {
        return {
            "Title", "Text",          [this] { Calls.emplace_back("yes"); }, {}, [this] { Calls.emplace_back("no"); },
            {},      blocksBackground};
    }

    void TapBackground() {
        ThePlayer.TapAt({20, 20});
        RunSeconds(0.5f);
    }

    Task<> AskTwice() {
        // Each await ends when its box closes, so Calls shows where that falls among the button
        // actions.
        co_await Service.Show(Question());
        Calls.emplace_back("first closed");
        co_await Service.Show(ui::CustomErrorInfoState("Oops"));
        Calls.emplace_back("second closed");
    }

    ui::InfoPushService Service{Prefabs.Create<ui::InfoPushWindowContainer>(nullptr, "Prefabs/")};
    std::vector<std::string> Calls;
};

TEST_F(InfoPushTest, TheBackgroundCancelsUnlessItIsBlockedOrTheBoxIsFading) {
    std::ignore = Service.Show(Question(true));
    RunSeconds(0.5f);
    TapBackground();
    const Task<> shown = Service.Show(Question());
    // This tap comes before the new box has had any time to fade in, so it is ignored; the next
    // one, half a second later, cancels. Hence a single "no" from three taps.
    TapBackground();
    EXPECT_TRUE(Service.IsShown());
    TapBackground();
    EXPECT_TRUE(shown.IsDone() && !Service.IsShown());
    EXPECT_THAT(Calls, ElementsAre("no"));
}

TEST_F(InfoPushTest, CanBeAnsweredWhileEveryOtherButtonIsBlocked) {
    Blocker.AddBlocker("Busy");
    for (const char* button : {"ConfirmButton", "CancelButton"}) {
        std::ignore = Service.Show(Question());
        RunSeconds(0.5f);
        ThePlayer.Tap(button);
        RunSeconds(0.5f);
    }
    EXPECT_THAT(Calls, ElementsAre("yes", "no"));
}

TEST_F(InfoPushTest, AnAwaiterThatShowsAnotherBoxWaitsForThatOne) {
    const Task<> asking = AskTwice();
    RunSeconds(0.5f);
    ThePlayer.Tap("ConfirmButton");
    RunSeconds(1);
    // The awaiter resumes before the button's own action runs, so the second box is requested
    // while the first is still being closed, and must survive that.
    EXPECT_THAT(Calls, ElementsAre("first closed", "yes"));
    EXPECT_TRUE(ThePlayer.Sees("Custom error") && !ThePlayer.Sees("Cancel"));
    ThePlayer.Tap("ConfirmButton");
    RunSeconds(0.5f);
    EXPECT_TRUE(asking.IsDone());
}

} // namespace
} // namespace tests
