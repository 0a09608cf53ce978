/*
 * Drives the main window through simulated taps and waited frames, then checks what it shows and
 * what the player's progress holds. A test opens the window on a saved state, optionally
 * overridden by a piece of JSON, before it uses the fixture's helpers, since these look up the
 * live level list in the scene. Battles are not fought here: a win is written straight into the
 * battle analyzer and progress, and the window is shown as after a battle. With the default state
 * the focus starts on level 12, level 10 has three unopened chests, and level 11 has one claimed
 * and one ready.
 */
#include "MenuTest.h"
#include "app/menu/IMainWindowService.h"
#include "app/menu/levels/BattleLevelSelectorView.h"
#include "app/menu/upgrades/UpgradeDataService.h"
#include "app/world/WorldService.h"
#include "battle/frame/tables/LevelsConfig.h"
#include "battle/session/BattleLifetimeAnalyzer.h"
#include "data/constants/CommonConstantsConfig.h"
#include "meta/collection/castle/CastleConfig.h"
#include "meta/progression/quests/IQuestWindowService.h"
#include "meta/progression/quests/QuestTaskTracker.h"
#include "playtest/driver/Tutorials.h"
#include "support/Tables.h"
#include "ui/input/IInputService.h"
#include "ui/tutorial/TutorialService.h"

namespace tests {
namespace {

using namespace engine;
using app::WorldType;
using data::ResourceType;
using playtest::TopWindowName;
using ::testing::ElementsAre;
using enum app::BattleLevelStarItem::State;

class MainWindowTest : public MenuTest {
protected:
    static CircularList& Levels() { return *Scene::FindFirst<app::BattleLevelSelectorView>(true)->ScrollList; }
    // Content ids count from zero and levels from one, so Refresh(11) puts level 12 in focus.
    static int FocusedLevel() { return Levels().FocusedContentId() + 1; }

    // Returns a snapshot of the focused card, so it must be called again after frames have run or
    // the focus has moved.
    static std::vector<app::BattleLevelStarItem::State> Stars() {
        std::vector<app::BattleLevelStarItem::State> states;
        for (auto* star : Levels().FocusedBox()->Object().GetComponentsInChildren<app::BattleLevelStarItem>())
            states.push_back(star->MyState());
        return states;
    }

    // Turns false while the star animation runs, which lets the tests use it as the condition for
    // the end of that animation.
    static bool IsInputFree() { return Get<ui::IInputService>().IsInputActionAllowedFor(Levels().Object()); }

    /// Comes back from the level in focus, won with that share of the castle's health.
    void ReturnFromWin(int healthPercent) {
        // The result and health must be in place before GetNewStarsCount reads them. With a
        // maximum of 100, a health of 60 earns two stars and 100 earns three. ShowAfterBattle
        // comes last because it can move the focus, and each step before it asks for the focused
        // level.
        auto& battle = Get<battle::BattleLifetimeAnalyzer>();
        battle.RegisterBattleStart(FocusedLevel());
        battle.BattleResult = battle::BattleResult::Win;
        battle.CastleMaxHp = 100;
        battle.CastleCurrentHp = healthPercent;
        Progress().Battles.ProcessAchieveStarsAfterWin(FocusedLevel(), battle.GetNewStarsCount());
        Progress().Battles.UpdateBattleLevel(FocusedLevel());
        ui::TutorialService::SendTrigger(fmt::format("BattleWon_{0}", FocusedLevel()));
        Get<app::IMainWindowService>().ShowAfterBattle();
    }

    // Rewards of other kinds add nothing, and an empty list gives 0.
    static int GoldIn(const data::RewardList& rewards) {
        int gold = 0;
        for (const data::RewardData& reward : rewards)
            gold += reward.IsSameSignature({0, data::ResourceReward{ResourceType::Gold}}) ? reward.Quantity : 0;
        return gold;
    }
};

TEST_F(MainWindowTest, ANewPlayerFindsFeaturesHiddenOrLocked) {
    Open(R"({"Battles": null})");
    for (const char* hidden : {"SquadButton", "RoadmapButton", "QuestButton", "FastRaidButton", "ClaimAllButton",
                               "CheatsButton", "BuildButton", "PreviousLevel"})
        EXPECT_FALSE(Shows(hidden)) << hidden;

    for (const char* locked : {"BankButton", "CityButton", "EnemyLibraryButton", "RuneStonesButton"}) {
        // A locked button still takes the tap, but answers with a hint and leaves the main window
        // on top.
        Tap(locked);
        EXPECT_TRUE(ThePlayer.Sees("to unlock")) << locked;
        EXPECT_FALSE(Shows(std::string(locked) + "/Pimp")) << locked;
        EXPECT_EQ(TopWindowName(), "MainWindow") << locked;
    }
    EXPECT_EQ(Get<app::WorldService>().CurrentWorldType(), WorldType::Castle);
}

TEST_F(MainWindowTest, ALockedShowEntryHidesTheAdvertButton) {
    Open(R"({"Ads": {"IsBattleLostTokenActive": true}})");
    ASSERT_TRUE(Shows("RewardForAdsButton"));
    auto& constants = Get<data::CommonConstantsConfig>();
    // This is a copy taken before the loop, so each pass extends the original table and the entry
    // of the first pass does not linger in the second.
    const std::string table = constants.Data().at("main_buttons_show_unlocks");
    for (const auto& [condition, isShown] : {std::pair{"MinBattleLevel:99", false}, {"MinBattleLevel:1", true}}) {
        SetConstants(constants, {{"main_buttons_show_unlocks", fmt::format("{0},RewardForAds:{1}", table, condition)}});
        Get<app::IMainWindowService>().Show();
        ThePlayer.Wait(0.6f);
        EXPECT_EQ(Shows("RewardForAdsButton"), isShown) << condition;

        // Coming back from another window keeps it so.
        Get<meta::IQuestWindowService>().Show();
        playtest::WaitForWindow(ThePlayer, "QuestWindow", 10);
        playtest::ReachMainWindow(ThePlayer);
        EXPECT_EQ(Shows("RewardForAdsButton"), isShown) << condition;
    }

    // An open entry does not bring back a button that has no advert behind it.
    Progress().Ads.IsBattleLostTokenActive = false;
    // The last pass left the entry open with MinBattleLevel:1, so only the missing token can hide
    // the button now.
    Get<app::IMainWindowService>().Show();
    ThePlayer.Wait(0.6f);
    EXPECT_FALSE(Shows("RewardForAdsButton"));
}

TEST_F(MainWindowTest, ABattleNeedsAnOpenLevelAndEnergy) {
    Open();
    const int energy = Amount(ResourceType::BattleEnergy);
    ASSERT_EQ(FocusedLevel(), 12);
    // Moves to level 13, which is closed until level 12 is won; the refused start must cost no
    // energy.
    Tap("NextLevel");
    Tap("BattleButton");
    EXPECT_TRUE(ThePlayer.Sees("Win the stages before"));
    EXPECT_EQ(Amount(ResourceType::BattleEnergy), energy);

    // Two steps back from 13 lead to level 11, the level that the battle at the end has to start.
    Tap("PreviousLevel");
    Tap("PreviousLevel");
    SetAmount(ResourceType::BattleEnergy, 1);
    Tap("BattleButton");
    EXPECT_EQ(TopWindowName(), "InsufficientResourceWindow");
    Tap("InsufficientResourceWindow/CloseButton");
    playtest::ReachMainWindow(ThePlayer);

    SetAmount(ResourceType::BattleEnergy, 10);
    // The position is taken once, so the second tap lands on the same point whatever the first one
    // did to the button.
    const Vector2 button = playtest::Player::Find("BattleButton").at(0)->WorldRect().Center();
    ThePlayer.TapAt(button);
    ThePlayer.TapAt(button);
    ThePlayer.Wait(0.5f);
    // One battle costs 5, so 10 becomes 5; a double tap that paid twice would leave 0.
    EXPECT_EQ(Amount(ResourceType::BattleEnergy), 5);
    EXPECT_EQ(Get<battle::BattleLifetimeAnalyzer>().CurrentBattleLevel(), 11);
}

TEST_F(MainWindowTest, NewStarsAreRevealedInTurnAndStayReady) {
    Open();
    ReturnFromWin(60);
    // No frame has run since the win, so both earned stars still look locked.
    EXPECT_THAT(Stars(), ElementsAre(Locked, Locked, Locked));
    ThePlayer.WaitUntil([] { return Stars()[0] == Ready; }, "the first star");
    EXPECT_THAT(Stars(), ElementsAre(Ready, Locked, Locked));
    EXPECT_FALSE(IsInputFree());
    ThePlayer.WaitUntil(IsInputFree, "the end of the animation");
    EXPECT_EQ(FocusedLevel(), 13);

    // The focus has gone on to level 13, so level 12 is brought back to see that both stars of the
    // 60 percent win were kept.
    Levels().Refresh(11);
    EXPECT_THAT(Stars(), ElementsAre(Ready, Ready, Locked));

    // A level with a claimed chest is not left after a replay.
    Levels().Refresh(10);
    ReturnFromWin(100);
    ThePlayer.WaitUntil(IsInputFree, "the end of the animation");
    EXPECT_EQ(FocusedLevel(), 11);
    EXPECT_THAT(Stars(), ElementsAre(Claimed, Ready, Ready));
}

TEST_F(MainWindowTest, AFailedStarAnimationGivesTheInputBack) {
    Open();
    ReturnFromWin(60);
    // The star must be destroyed while the animation is still running, otherwise the test would
    // prove nothing.
    ASSERT_FALSE(IsInputFree());
    Levels().FocusedBox()->Object().GetComponentInChildren<app::BattleLevelStarItem>()->Object().Destroy();
    ThePlayer.WaitUntil(IsInputFree, "the input");
    EXPECT_EQ(FocusedLevel(), 12) << "the animation was cut short";
    Logs.Clear();
}

TEST_F(MainWindowTest, AStarChestPaysOnceAndRedrawsItsOwnLevel) {
    Open();
    int opened = 0;
    // The callback writes to opened through a reference; opened is declared first and therefore
    // outlives the subscription.
    const Subscription counting =
        Get<meta::QuestTaskTracker>().OnChestOpened.Subscribe([&](int count) { opened += count; });
    Levels().Refresh(10);
    EXPECT_THAT(Stars(), ElementsAre(Claimed, Ready, Locked));

    const int gold = Amount(ResourceType::Gold);
    auto& card = dynamic_cast<app::BattleLevelItem&>(*Levels().FocusedBox());
    // Both clicks arrive without a frame between them, and only the first may pay. The first star
    // is already claimed, so the payment is that of the second one. The table is indexed by level
    // number, hence 11 for content id 10.
    card.StarClicked.Invoke(card);
    card.StarClicked.Invoke(card);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Amount(ResourceType::Gold), gold + GoldIn(Get<battle::LevelsConfig>()[11].StarRewards2));

    // Level 10 must keep its three ready chests, while the claim shows on level 11 after the
    // return.
    Levels().SelectContentId(9);
    ThePlayer.Wait(1.5f);
    EXPECT_THAT(Stars(), ElementsAre(Ready, Ready, Ready));
    Levels().SelectContentId(10);
    ThePlayer.Wait(1);
    EXPECT_THAT(Stars(), ElementsAre(Claimed, Claimed, Locked));
}

TEST_F(MainWindowTest, OpenAllPaysEveryWaitingChest) {
    Open();
    const auto& levels = Get<battle::LevelsConfig>();
    // Summed before the tap, from the four chests that are ready: three on level 10 and the second
    // on level 11.
    const int expected = Amount(ResourceType::Gold) + GoldIn(levels[10].StarRewards1) +
                         GoldIn(levels[10].StarRewards2) + GoldIn(levels[10].StarRewards3) +
                         GoldIn(levels[11].StarRewards2);
    Tap("ClaimAllButton");
    EXPECT_EQ(Amount(ResourceType::Gold), expected);
    // Level 11 still lacks its third star, so the mark for fully claimed levels stops at 10.
    EXPECT_EQ(Progress().Battles.LastFullChestClaimedLevel(), 10);
    EXPECT_FALSE(Shows("ClaimAllButton"));
}

TEST_F(MainWindowTest, TutorialsLeadToEachFeatureAsItOpens) {
    // The map is walked in ascending level order, so progress builds up from one pass to the next
    // as it would in play.
    const std::map<int, std::string> shownAfterWin{
        {1, "SquadWindow"},          {2, "RoadmapWindow"},      {3, "BankWindow"},      {4, "QuestWindow"},
        {5, "MainWindow/CityPanel"}, {6, "EnemyLibraryWindow"}, {8, "RuneStonesWindow"}};
    Open(R"({"Battles": null, "Tutorials": {"_completedTutorials": []}})");
    for (const auto& [level, shown] : shownAfterWin) {
        Progress().Battles.BattleLevel = level;
        Levels().Refresh(level - 1);
        ReturnFromWin(100);
        playtest::FollowTutorial(ThePlayer);
        // The first win also brings up a reward window, and the tutorial goes on only after it is
        // closed.
        if (level == 1) {
            Tap("ClaimRewardWindow/CloseButton");
            playtest::FollowTutorial(ThePlayer);
        }
        EXPECT_TRUE(Shows(shown)) << shown;
        EXPECT_FALSE(Get<ui::TutorialService>().HasActiveTutorials()) << shown;
        // The city panel belongs to the main window itself, so the way back to the castle is taken
        // here before the next level.
        if (Shows("CastleButton"))
            Tap("CastleButton");
        playtest::ReachMainWindow(ThePlayer);
    }
}

TEST_F(MainWindowTest, OfferButtonsShareTheirLimitWithTheRechargeButton) {
    Open();
    // Reads the children anew on each call. Comparing the pointers later shows that the very same
    // button objects survived the visit to the other window.
    const auto buttons = [] { return playtest::Player::Find("OfferButtonsContainer").at(0)->Children(); };
    const std::vector<SceneObject*> before = buttons();
    ASSERT_EQ(std::ssize(before), Get<data::CommonConstantsConfig>().OfferButtonsLimit());
    Tap(before.at(0)->Path());
    EXPECT_EQ(TopWindowName(), "RechargeWindow");
    playtest::ReachMainWindow(ThePlayer);
    EXPECT_EQ(buttons(), before);

    Progress().Battles.BattleLevel = 1;
    Tap(before.at(1)->Path());
    playtest::ReachMainWindow(ThePlayer);
    EXPECT_FALSE(Shows("RechargeButton"));
}

TEST_F(MainWindowTest, OverlappingWorldChangesEndTogether) {
    Open();
    auto& worlds = Get<app::WorldService>();
    // The change takes effect before any frame runs: the next line already finds the city.
    Task<> toCity = worlds.ChangeWorld(WorldType::City, false);
    EXPECT_EQ(worlds.CurrentWorldType(), WorldType::City);
    EXPECT_TRUE(Shows("BuildButton"));
    // With a raid in stock, an empty supply cannot be what hides the raid button.
    SetAmount(ResourceType::FastRaid, 1);
    EXPECT_FALSE(Shows("BattleButton") || Shows("FastRaidButton"));

    ThePlayer.Wait(0.5f);
    Task<> back = worlds.ChangeWorld(WorldType::Castle, true);
    ThePlayer.Wait(0.5f);
    // Half a second after the second request, the first change is still pending and the world is
    // still the city; both finish together once the second is awaited.
    EXPECT_FALSE(toCity.IsDone());
    EXPECT_EQ(worlds.CurrentWorldType(), WorldType::City);
    Await(std::move(back));
    ThePlayer.RunFrames();
    EXPECT_TRUE(toCity.IsDone());
    EXPECT_TRUE(Shows("BattleButton"));
    EXPECT_FALSE(Shows("WorldAnimator/Clouds"));
}

TEST_F(MainWindowTest, UpgradeFiguresSpreadArcherLevelsAndEndAtTheTop) {
    Open(R"({"Player": {"CastleLevel": 9999}})");
    const auto& archers = Get<meta::ArcherConstantsConfig>();
    const int count = archers.ArchersMaxCount();
    // One level above the archer count means that a single archer has reached level 2. With 5
    // archers, level 6 gives one attack of level 2 plus four of level 1.
    Progress().Player.ArchersLevel = count + 1;
    const auto& upgrades = Get<app::UpgradeDataService>();
    // Castle level 9999 lies past the end of the upgrades, so there is no next step to offer.
    EXPECT_FALSE(upgrades.GetCastleUpgradeData());
    EXPECT_FLOAT_EQ(upgrades.GetArchersUpgradeData().value().Value,
                    archers.ArcherAttack().GetByLevel(2) +
                        static_cast<float>(count - 1) * archers.ArcherAttack().GetByLevel(1));
}

} // namespace
} // namespace tests
