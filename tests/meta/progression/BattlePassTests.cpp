/*
 * Runs the booted mid-game to check the battle pass and the paid road maps: the target step, the
 * payout of an ended season, the sale of the premium pass, and the signs shown on the main screen.
 * Tests change the live progress or the tables, act through the services and windows, and then
 * read balances and saved state. The game has to be booted before a service or table can be
 * fetched from it.
 */
#include "data/config/ConfigsLoader.h"
#include "data/constants/CommonConstantsConfig.h"
#include "data/rewards/RewardClaimer.h"
#include "data/rewards/RewardFactory.h"
#include "engine/render/Screen.h"
#include "framework/time/ITimeService.h"
#include "meta/progression/battlepass/BattlePassService.h"
#include "meta/progression/battlepass/BattlePassStepsConfig.h"
#include "meta/progression/battlepass/BattlePassStepsCorePresenter.h"
#include "meta/progression/battlepass/IBattlePassWindowService.h"
#include "meta/progression/battlepass/PremiumPassWindow.h"
#include "meta/progression/roadmap/IPremiumRoadmapWindowService.h"
#include "meta/progression/roadmap/RoadMapStepsConfig.h"
#include "meta/shop/offers/OfferConfigs.h"
#include "support/MidGameTest.h"
#include "support/Tables.h"
#include "ui/popups/PushWindowQueue.h"

namespace tests {
namespace {

using namespace meta;
using data::ResourceType;

class BattlePassTest : public MidGameTest {
protected:
    // Boots first, because the table that is refilled belongs to the running game. Each row gives
    // the points a step needs, its common reward and its premium reward.
    BattlePassTest() {
        BootWith(R"({"Recharges": {"_claimedIds": ["first"]}})");
        FillTable(Get<BattlePassStepsConfig>(), R"(
            1 | 10 | Resource:100:Gold | Resource:5:Gem    | 0
            1 | 30 | Resource:100:Gold | Resource:100:Gold | 0
            1 | 70 | Resource:1:Scroll | Resource:7:Gem    | 1)");
    }

    static IBattlePassService& Pass() { return Get<IBattlePassService>(); }
    // Sets an absolute number by adding the difference, which may be negative: going from 10 to 60
    // adds 50.
    static void SetPoints(int points) {
        Get<data::ResourceService>().AddResource(ResourceType::BattlePassPoint,
                                                 points - Amount(ResourceType::BattlePassPoint),
                                                 services::SaveReason::Util_Cheated);
    }
};

// The headers of the two lines keep the margin that the rest of the window keeps, at either size.
TEST_F(BattlePassTest, TheLineHeadersKeepClearOfTheScreensEdges) {
    for (const Vector2& size : {Vector2(1080, 1920), Vector2(1080, 2340)}) {
        // The size is set before the window is shown, so the window opens at it; going home at the
        // end lets the next size start afresh.
        engine::Screen::SetSize(size);
        Get<IBattlePassWindowService>().Show();
        Until("BattlePassWindow");
        ThePlayer.Wait(1);
        const std::vector<SceneObject*> lines = playtest::Player::Find("Lines");
        // Stops the test unless there is exactly one match, since front() on an empty vector is
        // undefined.
        ASSERT_EQ(lines.size(), 1u);
        // The margin is 12 canvas units, scaled to the pixels in which the header's rectangle is
        // measured.
        const float margin = 12 * engine::Screen::Scale();
        for (const SceneObject* header : lines.front()->Children()) {
            const Rect drawn = header->WorldRect();
            EXPECT_GE(drawn.Min.x, margin) << size.y;
            EXPECT_LE(drawn.Max.x, size.x - margin) << size.y;
        }
        Home();
    }
}

TEST_F(BattlePassTest, TheTargetIsTheFirstStepThatIsNotReached) {
    // At 60 points the bar runs from step 30 to step 70, so it is (60 - 30) / (70 - 30) = 0.75
    // full. Past the last step the target stays there and the fill stops at 1, while the text
    // still shows the real points. Unclaimed rewards are counted after merging: the gold of steps
    // 10 and 30 is one reward, and the scroll of step 70 makes two.
    const struct {
        int Points;
        int Step;
        float Fill;
        const char* Text;
        size_t Unclaimed;
    } cases[] = {{0, 0, 0, "0/10", 0}, {10, 1, 0, "10/30", 1}, {60, 2, 0.75f, "60/70", 1}, {500, 2, 1, "500/70", 2}};
    const auto& steps = Get<BattlePassStepsCorePresenter>();
    for (const auto& expected : cases) {
        SetPoints(expected.Points);
        EXPECT_EQ(steps.TargetPointsText(), expected.Text);
        EXPECT_EQ(steps.CurrentStateTargetStep(), expected.Step) << expected.Text;
        EXPECT_FLOAT_EQ(steps.TargetFillAmount(), expected.Fill) << expected.Text;
        EXPECT_EQ(steps.GetAllUnclaimedRewards().size(), expected.Unclaimed) << expected.Text;
    }
}

TEST_F(BattlePassTest, AnEndedSeasonPaysWhatWasLeftOnlyWhenTheWindowOpens) {
    SetPoints(30);
    Pass().UpgradeBp();
    // At 30 points with premium, steps 10 and 30 are reached on both lines. With common step 10
    // claimed, 100 gold is left on the common line and 100 on the premium one, besides the gems.
    Progress().BattlePass.AddClaimedStep(static_cast<int>(BattlePassType::Common), 10);
    const int gold = Amount(ResourceType::Gold);
    const DateTime start = Progress().BattlePass.BattlePassStartTime;
    const TimeSpan season = Get<data::CommonConstantsConfig>().BattlePassDuration();

    SleepHours(3 * season.TotalHours());
    ThePlayer.Wait(2);
    // The season is over, yet premium is still held and nothing has been paid, because the
    // settlement waits for the window.
    ASSERT_TRUE(Pass().SeasonEnded());
    EXPECT_TRUE(Pass().HasPremium());
    EXPECT_EQ(Amount(ResourceType::Gold), gold);

    // The second showing repeats the same expectations, so the payout must not happen twice.
    for (int showing = 0; showing < 2; ++showing) {
        Get<IBattlePassWindowService>().Show();
        Home();
        EXPECT_EQ(Amount(ResourceType::Gold), gold + 200);
        EXPECT_EQ(Amount(ResourceType::BattlePassPoint), 0);
        EXPECT_FALSE(Pass().HasPremium());
        EXPECT_EQ(Progress().BattlePass.BattlePassSeason, 4);
        // The start moves by three whole seasons and not to the present moment, which keeps the
        // seasons on their original grid.
        EXPECT_EQ(Progress().BattlePass.BattlePassStartTime, start + season + season + season);
    }
}

TEST_F(BattlePassTest, ThePassIsSoldOnceAndNeverTakenAway) {
    auto& window = dynamic_cast<PremiumPassWindowPresenter&>(Get<IPremiumPassWindowService>());
    // The window serves one caller at a time: the second call answers the first with false and
    // takes over the wait.
    Task<bool> abandoned = window.ShowAndBuy();
    Task<bool> answer = window.ShowAndBuy();
    EXPECT_FALSE(Await(std::move(abandoned)));

    // The second click must not buy again; the count of one purchase below proves it.
    window.OnBuyPremiumClicked();
    window.OnBuyPremiumClicked();
    EXPECT_TRUE(Await(std::move(answer)));
    // Once the pass is owned, the call ends with false without a click.
    EXPECT_FALSE(Await(window.ShowAndBuy()));
    EXPECT_EQ(Progress().Purchases.GetBoughtConsumables().size(), 1u);
    EXPECT_FALSE(window.CreatePushWindowDto().CanPush());

    // Granting the pass again leaves it on; it is not a toggle.
    Pass().UpgradeBp();
    EXPECT_TRUE(Pass().HasPremium());
}

TEST_F(BattlePassTest, BuyingThePassInItsWindowGrantsTheRestOfTheLot) {
    auto& lots = Get<OfferLotsConfig>();
    // Reads the game's own table again and swaps the reward cell of one lot, so the other lots
    // stay as they are. The pass now comes with 500 gems, which the purchase must grant as well.
    data::TableRows rows = data::ConfigsLoader::LoadTsv("Configs/", lots.ConfigName());
    for (std::vector<std::string>& row : rows) {
        if (row.at(0) == "premium_pass")
            row.at(3) = "Custom:1:BpPremium,Resource:500:Gem";
    }
    lots.Parse(rows);
    const int gems = Amount(ResourceType::Gem);

    auto& window = dynamic_cast<PremiumPassWindowPresenter&>(Get<IPremiumPassWindowService>());
    Task<bool> answer = window.ShowAndBuy();
    window.OnBuyPremiumClicked();
    EXPECT_TRUE(Await(std::move(answer)));
    EXPECT_TRUE(Pass().HasPremium());
    EXPECT_EQ(Amount(ResourceType::Gem), gems + 500);
}

TEST_F(BattlePassTest, ThePassIsGrantedAsTheRewardOfAnyLot) {
    // No window takes part here: claiming the reward is enough to switch premium on.
    Get<data::RewardClaimer>().ClaimOnly(data::RewardFactory::CreateRewardList("Custom:1:BpPremium"),
                                         services::SaveReason::PurchaseLot);
    EXPECT_TRUE(Pass().HasPremium());
}

TEST_F(BattlePassTest, ASeasonOfNoLengthIsRefused) {
    auto constants = MakeTable<data::CommonConstantsConfig>("battle_pass_duration | 0");
    // The other three arguments come from the running game, so the zero duration is the one thing
    // the constructor can object to.
    EXPECT_ANY_THROW(BattlePassService(constants, Get<services::ISaveLoadService>(), Get<framework::ITimeService>(),
                                       Get<BattlePassStepsConfig>()));
}

using PaidRoadMapTest = MidGameTest;

TEST_F(PaidRoadMapTest, TheButtonStaysUntilTheLastOneIsCompleted) {
    BootWith();
    auto& roadMap = Get<IPremiumRoadmapWindowService>();
    // A reference into the live progress, so the edits below are what the service sees.
    services::RoadMapsSaveData& saved = Progress().RoadMaps;
    // A road map is offered in a push window until it is activated. From then on just the button
    // stays, and completing the first map makes way for the offer of the second.
    for (const int id : {1, 2}) {
        EXPECT_TRUE(roadMap.CreatePushWindowDto().CanPush());
        saved.ActivatePaidRoadMap(id);
        EXPECT_TRUE(roadMap.CanShowButtonOnMain());
        EXPECT_FALSE(roadMap.CreatePushWindowDto().CanPush());
        saved.CompleteRoadMap(id);
    }
    EXPECT_FALSE(roadMap.CanShowButtonOnMain());

    // With the progress wiped nothing is completed, but the table now holds road map 0 alone. With
    // no paid road map to sell, the button stays hidden.
    saved = {};
    FillTable(Get<RoadMapStepsConfig>(), "1 | 0 | 1 | Resource:1:Gold | \n 2 | 0 | 2 | Resource:1:Gold | ");
    EXPECT_FALSE(roadMap.CanShowButtonOnMain());
}

TEST_F(PaidRoadMapTest, ABoughtRoadMapIsBadgedBeforeItsWindowIsFirstOpened) {
    BootWith(R"({"RoadMaps": {"_paidRoadMapsBought": [1]}})");
    // The purchase comes from the save and the window has not been opened, so the badge must be
    // worked out at boot, in the service and on the main screen alike.
    EXPECT_TRUE(Get<IPremiumRoadmapWindowService>().HasRewardsToClaim());
    EXPECT_FALSE(playtest::Player::Find("PremiumRoadmapButton/Pimp").empty());
}

} // namespace
} // namespace tests
