/*
 * Checks the player's resource amounts: starting values, limits, spending, and refilling over
 * time. All services share one progress, one clock and one list of save requests, so a test
 * changes the progress or moves the clock and then reads the wallet and the list. Starting amounts
 * have to be set before limits, and both before the first spend.
 */
#include "data/constants/CommonConstantsConfig.h"
#include "data/resources/InitDefaultResourceService.h"
#include "data/resources/MaxResourceService.h"
#include "data/resources/RestoreResourceService.h"
#include "support/EngineTest.h"
#include "support/FakeProgress.h"
#include "support/Tables.h"

namespace data {
namespace {

using enum ResourceType;
using services::SaveReason;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ResourcesTest : public tests::EngineTest {
protected:
    ResourcesTest() {
        // The BattleEnergy limit refers to this table by name, so the table has to exist before
        // Start works out the limits. It gives 10 from level 1 and 35 from level 5.
        tests::UseLevelTables("energy | 1,5 | 10,35");
        Start();
    }

    void Start() {
        InitDefaultResourceService(Constants, Progress.Clock, Progress.Saves).InitDefaultResources();
        Maxes.InitResourceMaxes();
    }

    // A fatal assertion needs a function that returns void, and a failure leaves only this helper,
    // so the calling test carries on.
    void Spend(ResourceType type, int amount) { ASSERT_TRUE(Wallet.TrySpend(type, amount, SaveReason::BuyUnit)); }

    // Members are built in the order they are declared: the services below keep using the progress
    // and the constants, so these have to come first.
    tests::FakeProgress Progress;
    std::vector<std::string>& Requests = Progress.Saves.Requests;
    CommonConstantsConfig Constants = tests::MakeTable<CommonConstantsConfig>(R"(
        resource_start_amounts             | Gold:150,Gem:3,BattleEnergy:10,FastRaid:3
        resource_max_limits                | FastRaid:3
        battle_energy_limit_partlinear     | energy
        resource_restore_cooldowns_minutes | BattleEnergy:5,FastRaid:1
        resource_restore_amounts           | FastRaid:2000000000)");
    ResourceService Wallet{Progress.Saves, Progress.Clock};
    MaxResourceService Maxes{Constants, Progress.Saves};
    RestoreResourceService Restorer{Wallet, Constants, Progress.Clock, Progress.Saves};
};

TEST_F(ResourcesTest, OnlyTheFirstStartSetsAmountsAndTheCapFollowsTheLevel) {
    EXPECT_THAT(Requests, ElementsAre("InitDefaultResources: InitDefaultResources",
                                      "ResourceMaxChanged: Init default resource maxes"));
    // With the gold at zero, a second start shows that an empty resource is not mistaken for one
    // that was never set: nothing is refilled and nothing is saved.
    Spend(Gold, 150);
    Requests.clear();
    Start();
    EXPECT_EQ(Wallet.GetAmount(Gold), 0);
    EXPECT_THAT(Requests, IsEmpty());

    // Level 6 lies past the last entry of the table, so the limit stays at that entry's 35.
    Progress->Battles.BattleLevel = 6;
    Maxes.UpdateMaxFor(BattleEnergy);
    EXPECT_THAT(Requests, ElementsAre("ResourceMaxChanged: BattleEnergy - 35"));
}

TEST_F(ResourcesTest, SpendsAllOfAListOrNothing) {
    std::vector<std::string> events;
    const Subscription changes = Wallet.ResourceChanged.Subscribe([&](ResourceType type, int amount, int delta) {
        events.push_back(fmt::format("{} {} {}", type, amount, delta));
    });
    const auto spend = [&](std::vector<ResourceAmount> prices) {
        return Wallet.TrySpend(
            prices, SaveReason::BuyUnit, [&] { events.push_back("paid"); },
            [&](ResourceType type, int lack) { events.push_back(fmt::format("{} lacks {}", type, lack)); });
    };
    Requests.clear();

    // The wallet holds 150 gold and 3 gems. The first list fails on gems and leaves the gold
    // alone. The second names gold twice, and the prices are summed: 200 against 150 lacks 50.
    // Only the third changes amounts, and its callback runs after both changes.
    EXPECT_FALSE(spend({{Gold, 100}, {Gem, 5}}));
    EXPECT_FALSE(spend({{Gold, 100}, {Gold, 100}}));
    EXPECT_TRUE(spend({{Gold, 100}, {Gem, 3}}));
    EXPECT_THAT(events, ElementsAre("Gem lacks 2", "Gold lacks 50", "Gold 50 -100", "Gem 0 -3", "paid"));
    EXPECT_THAT(Requests, ElementsAre("BuyUnit: SpendResource Gold 100", "BuyUnit: SpendResource Gem 3"));
}

TEST_F(ResourcesTest, RestoresWholePeriodsFromTheMomentItStopsBeingFull) {
    // The hour spent at the full 10 must not count later, or the bar would fill up at once.
    SleepHours(1);
    EXPECT_EQ(Restorer.GetTimeToNextRestore(BattleEnergy), TimeSpan());
    EXPECT_EQ(Restorer.GetTimeToNextRestore(Gold), std::nullopt);
    Spend(BattleEnergy, 6);
    // 12.5 minutes hold two whole periods of five, so 10 - 6 - 1 + 2 leaves 5. The second spend
    // does not restart the period, as the bar was already below its limit. The 2.5 minutes left
    // over are dropped, so the next wait is a full period.
    SleepHours(12.5 / 60);
    Spend(BattleEnergy, 1);

    Restorer.TryRestoreResources();
    EXPECT_EQ(Wallet.GetAmount(BattleEnergy), 5);
    EXPECT_EQ(Restorer.GetTimeToNextRestore(BattleEnergy), TimeSpan::FromMinutes(5));
}

TEST_F(ResourcesTest, ARestoreStoredAheadOfNowWaitsOnePeriodFromNow) {
    // An edited progress, or a time cheat undone: the bar does not wait for the game's time to catch up.
    Spend(BattleEnergy, 6);
    Progress->Resources.SetLastRestoreDate(BattleEnergy, Progress.Clock.UtcNow().AddDays(365));
    EXPECT_EQ(Restorer.GetTimeToNextRestore(BattleEnergy), TimeSpan::FromMinutes(5));
    Restorer.TryRestoreResources();
    // The divisor is a floating-point number because 5 / 60 in whole numbers would be zero and no
    // time would pass.
    SleepHours(5 / 60.0);
    Restorer.TryRestoreResources();
    EXPECT_EQ(Wallet.GetAmount(BattleEnergy), 5);
}

TEST_F(ResourcesTest, HugeSumsSaturate) {
    Wallet.AddResource(Gold, std::numeric_limits<int>::max(), SaveReason::Util_Cheated);
    EXPECT_EQ(Wallet.GetAmount(Gold), std::numeric_limits<int>::max());

    Spend(FastRaid, 3);
    // Counting from the earliest date gives a huge number of one-minute periods worth two billion
    // each, far beyond an int, yet the amount ends at the limit of 3.
    Progress->Resources.SetLastRestoreDate(FastRaid, DateTime::MinValue());
    Restorer.TryRestoreResources();
    EXPECT_EQ(Wallet.GetAmount(FastRaid), 3);
}

TEST_F(ResourcesTest, TheCycleCreditsTheTimeAwayUntilItIsDisposed) {
    Spend(BattleEnergy, 10);
    // A quarter of an hour holds three periods of five minutes. Starting the cycle twice must not
    // credit them twice.
    SleepHours(0.25);
    Restorer.StartRestoreCycle();
    Restorer.StartRestoreCycle();
    RunSeconds(5.1f);
    EXPECT_EQ(Wallet.GetAmount(BattleEnergy), 3);

    Restorer.Dispose();
    // This hour is worth twelve periods and would fill the bar if the cycle were still running.
    SleepHours(1);
    RunSeconds(11);
    EXPECT_EQ(Wallet.GetAmount(BattleEnergy), 3);
}

} // namespace
} // namespace data
