/*
 * Checks what the game hands out besides its shop lots: novice rewards, tokens for adverts,
 * recharges earned by purchases, and gifts from the remote config. The tests mostly call services
 * and presenters directly, then look at the saved progress. The advert tests sleep through
 * cooldowns read from the constants, so they follow the table when it changes. A remote config has
 * to be written before the boot, which reads and judges it.
 */
#include "data/constants/CommonConstantsConfig.h"
#include "meta/progression/daily/NoviceRewardsService.h"
#include "meta/shop/adrewards/IRewardForAdsService.h"
#include "meta/shop/adrewards/RewardForAdsWindow.h"
#include "meta/shop/purchases/PurchaseService.h"
#include "meta/shop/recharge/RechargeService.h"
#include "meta/shop/recharge/RechargesConfig.h"
#include "meta/shop/servergifts/ServerRewardsService.h"
#include "support/MidGameTest.h"
#include "ui/popups/PushWindowQueue.h"

namespace tests {
namespace {

using namespace meta;
using data::ResourceType;
using ::testing::HasSubstr;

class GiftsTest : public MidGameTest {
protected:
    // Makes the push window's data anew on each call, so the answer follows the clock and the
    // progress at that moment.
    static bool AskForToken() { return Get<IRewardForAdsService>().CreatePushWindowDto().CanPush(); }

    // The taps come with no frame between them, so two of them act as a double press. It returns
    // while the advert still runs, and callers wait for the payout themselves.
    void WatchAdvert(int taps = 1) {
        Get<IRewardForAdsService>().Show();
        Until("RewardForAdsWindow");
        for (int tap = 0; tap < taps; ++tap)
            Get<RewardForAdsPresenter>().OnWatchAdsClicked();
    }

    void BuyForMoney() { Await(Get<PurchaseService>().Purchase("roadmap_1", {data::RealPrice{1}})); }
};

TEST_F(GiftsTest, NoviceGiftsRunOut) {
    BootWith();
    auto& novice = Get<NoviceRewardsService>();
    const size_t count = Get<DailyRewardsConfig>().Data().size();
    // Runs one time more than there are rewards. With 3 rows the reward is active at claims 0, 1
    // and 2 and not at 3, and that extra claim must leave the count at 3.
    for (size_t claim = 0; claim <= count; ++claim) {
        EXPECT_EQ(novice.HasActiveReward(), claim < count);
        novice.ClaimRewards();
        Home();
    }
    EXPECT_EQ(Progress().DailyRewards.NoviceClaimedRewards().size(), count);
}

TEST_F(GiftsTest, AdvertTokensPauseRunOutAndComeBackWithTheCycle) {
    BootWith();
    const auto& constants = Get<data::CommonConstantsConfig>();
    for (int token = 1; token <= constants.BattleLostAdsTokensLimit(); ++token) {
        ASSERT_TRUE(AskForToken());
        // Pressed twice, yet the count below goes up by one.
        WatchAdvert(2);
        Until("ClaimRewardWindow");
        Home();
        EXPECT_EQ(Progress().Ads.BattleLostClaimedTokensCount, token);
        EXPECT_FALSE(AskForToken());
        SleepHours(constants.BattleLostAdsTokenCooldown().TotalHours());
    }
    // The last cooldown has been slept through, so it is the limit that now refuses, until the
    // longer refresh brings the count back to 0.
    EXPECT_FALSE(AskForToken());

    SleepHours(constants.BattleLostAdsRefreshCooldown().TotalHours());
    EXPECT_TRUE(AskForToken());
    EXPECT_EQ(Progress().Ads.BattleLostClaimedTokensCount, 0);
}

TEST_F(GiftsTest, AdvertTokensThatAClockSetBackLeftAMonthAheadComeWithinTheirCooldowns) {
    constexpr double Month = 30 * 24;
    BootWith();
    const auto& constants = Get<data::CommonConstantsConfig>();
    CheatHours(Month);
    ASSERT_TRUE(AskForToken());
    WatchAdvert(2);
    Until("ClaimRewardWindow");
    Home();
    // The token was taken a month ahead, so its cooldown and the cycle's refresh now lie about 720
    // hours too far off.
    CheatHours(-Month);

    EXPECT_FALSE(AskForToken());
    // The extra 0.01 hours are 36 seconds, enough to be past the cooldown and not right on its
    // edge.
    SleepHours(constants.BattleLostAdsTokenCooldown().TotalHours() + 0.01);
    EXPECT_TRUE(AskForToken());
    // Still 1, so the token came back through its own cooldown and not through a new cycle.
    EXPECT_EQ(Progress().Ads.BattleLostClaimedTokensCount, 1);
    const std::optional<DateTime> refresh = Progress().Timers.TryGetTimer("BattleLostRefreshTokensDateKey");
    ASSERT_TRUE(refresh);
    // The saved refresh time itself has to be pulled back, to no more than one full cooldown from
    // now.
    EXPECT_LE(*refresh - Time::UtcNow(), constants.BattleLostAdsRefreshCooldown());
}

TEST_F(GiftsTest, AnAdvertWhoseTokenWentMeanwhilePaysNothing) {
    BootWith(R"({"Ads": {"IsBattleLostTokenActive": true}})");
    const int gold = Amount(ResourceType::Gold);
    WatchAdvert();
    // The token goes while the advert is running, so it has to be looked at again when the advert
    // ends; ten seconds leave time for that.
    Progress().Ads.IsBattleLostTokenActive = false;
    ThePlayer.Wait(10);
    EXPECT_EQ(Amount(ResourceType::Gold), gold);
}

TEST_F(GiftsTest, ARechargeThatLeftTheTableGivesWayAndTwoPurchasesEarnOne) {
    BootWith(R"({"Recharges": {"_activeRecharge": "withdrawn"}, "Battles": {"BattleLevel": 30}})");
    auto& recharges = Get<RechargeService>();
    ASSERT_TRUE(recharges.HasActiveRecharge());
    // An id that is not in the table falls back to the first recharge instead of leaving none.
    EXPECT_EQ(recharges.GetActiveRecharge()->Id, "first");

    BuyForMoney();
    BuyForMoney();
    recharges.ShowWindow();
    Home();
    // Two purchases were made, but the second is not carried over: the next recharge becomes
    // active and cannot be claimed yet.
    EXPECT_EQ(recharges.GetActiveRecharge()->Id, "second");
    EXPECT_FALSE(recharges.CanClaim());
}

TEST_F(GiftsTest, BadRemoteGiftsAreLoggedAndSkipped) {
    // In "half" and "negative" the first reward is fine and the second is not. Such a gift is
    // dropped whole, so the good part is not paid either.
    WriteFile("device/remote-config.json", R"({
        "server_reward_text": "{oops",
        "server_reward_unlock": {"unlocks": "Nonsense:1", "rewards": "Resource:1:Gem"},
        "server_reward_empty": {"unlocks": ""},
        "server_reward_half": {"unlocks": "", "rewards": "Resource:10:Gem,Champion:1:999"},
        "server_reward_negative": {"unlocks": "", "rewards": "Resource:10:Gold,Resource:-5000:Gem"}})");
    BootWith();
    EXPECT_TRUE(Logs.Contains("Skipped the server reward 'text': it is not JSON"));
    EXPECT_TRUE(Logs.Contains("Skipped the server reward 'empty': missed 'rewards' in server reward data: "));
    EXPECT_TRUE(Logs.Contains("Skipped the server reward 'half'"));
    EXPECT_TRUE(Logs.Contains("Skipped the server reward 'negative'"));
    Logs.Clear();

    // Not recorded, so a gift that is put right still arrives.
    EXPECT_FALSE(Get<ServerRewardsService>().HasRewardsToClaim());
    EXPECT_FALSE(Progress().ServerRewards.IsRewardClaimed("half"));
}

TEST_F(GiftsTest, ARemoteGiftOfTheWrongShapeIsOneErrorNamingIt) {
    // "list" is an object whose rewards are an array, while "array" is itself an array, so the two
    // must be told apart in the log.
    WriteFile("device/remote-config.json", R"({
        "server_reward_list": {"unlocks": "", "rewards": ["Resource:1:Gem"]},
        "server_reward_array": ["Resource:1:Gem"],
        "server_reward_number": 7,
        "server_reward_text": "{oops",
        "server_reward_good": {"unlocks": "", "rewards": "Resource:3:Gem"}})");
    BootWith();
    EXPECT_THAT(Logs.Messages(engine::LogLevel::Exception), ::testing::IsEmpty());
    // The matcher takes exactly these four in any order, so a second error for one gift would
    // fail, as would an error for the good one.
    EXPECT_THAT(
        Logs.Messages(engine::LogLevel::Error),
        ::testing::UnorderedElementsAre(
            HasSubstr("Skipped the server reward 'list': its 'rewards' is not a text"),
            HasSubstr("Skipped the server reward 'array': it is not an object"),
            HasSubstr("Skipped the server reward 'number': it is not an object"),
            HasSubstr("Skipped the server reward 'text': it is not JSON (line 1 is not valid JSON (column 2))")));
    Logs.Clear();
    // The good gift stands last and still arrives, so the bad ones before it do not stop the
    // reading.
    EXPECT_TRUE(Get<ServerRewardsService>().HasRewardsToClaim());
    EXPECT_FALSE(Progress().ServerRewards.IsRewardClaimed("list"));
}

} // namespace
} // namespace tests
