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
        tests::UseLevelTables("energy | 1,5 | 10,35");
        Start();
    }

    void Start() {
        InitDefaultResourceService(Constants, Progress.Clock, Progress.Saves).InitDefaultResources();
        Maxes.InitResourceMaxes();
    }

    void Spend(ResourceType type, int amount) { ASSERT_TRUE(Wallet.TrySpend(type, amount, SaveReason::BuyUnit)); }

    /// A new run: the progress as its stored document reads back, and a restorer that knows only that.
    RestoreResourceService& Relaunch() {
        services::PlayerProgress stored;
        FromJsonText(ToJsonText(Progress.Saves.Progress()), stored);
        Progress.Saves.Progress() = std::move(stored);
        return _restarted.emplace(Wallet, Constants, Progress.Clock, Progress.Saves);
    }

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

private:
    std::optional<RestoreResourceService> _restarted;
};

TEST_F(ResourcesTest, OnlyTheFirstStartSetsAmountsAndTheCapFollowsTheLevel) {
    EXPECT_THAT(Requests, ElementsAre("InitDefaultResources: InitDefaultResources",
                                      "ResourceMaxChanged: Init default resource maxes"));
    Spend(Gold, 150);
    Requests.clear();
    Start();
    EXPECT_EQ(Wallet.GetAmount(Gold), 0);
    EXPECT_THAT(Requests, IsEmpty());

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

    EXPECT_FALSE(spend({{Gold, 100}, {Gem, 5}}));
    EXPECT_FALSE(spend({{Gold, 100}, {Gold, 100}}));
    EXPECT_TRUE(spend({{Gold, 100}, {Gem, 3}}));
    EXPECT_THAT(events, ElementsAre("Gem lacks 2", "Gold lacks 50", "Gold 50 -100", "Gem 0 -3", "paid"));
    EXPECT_THAT(Requests, ElementsAre("BuyUnit: SpendResource Gold 100", "BuyUnit: SpendResource Gem 3"));
}

TEST_F(ResourcesTest, RestoresWholePeriodsFromTheMomentItStopsBeingFull) {
    SkipHours(1);
    EXPECT_EQ(Restorer.GetTimeToNextRestore(BattleEnergy), TimeSpan());
    EXPECT_EQ(Restorer.GetTimeToNextRestore(Gold), std::nullopt);
    Spend(BattleEnergy, 6);
    SkipHours(12.5 / 60);
    Spend(BattleEnergy, 1);

    Restorer.TryRestoreResources();
    EXPECT_EQ(Wallet.GetAmount(BattleEnergy), 5);
    EXPECT_EQ(Restorer.GetTimeToNextRestore(BattleEnergy), TimeSpan::FromMinutes(5));
}

TEST_F(ResourcesTest, AfterTheClockGoesBackTheNextRestoreIsOnePeriodAway) {
    const int amountBefore = Wallet.GetAmount(BattleEnergy);
    for (const double hoursBack : {24.0 * 365, 1.0}) {
        SCOPED_TRACE(hoursBack);
        Spend(BattleEnergy, 6);
        // The running game reads the clock within seconds of a spend.
        Restorer.TryRestoreResources();
        const int spent = Wallet.GetAmount(BattleEnergy);
        SkipHours(-hoursBack);
        EXPECT_EQ(Restorer.GetTimeToNextRestore(BattleEnergy), TimeSpan::FromMinutes(5));
        Restorer.TryRestoreResources();
        EXPECT_EQ(Wallet.GetAmount(BattleEnergy), spent);

        SkipHours(4.9 / 60);
        Restorer.TryRestoreResources();
        EXPECT_EQ(Wallet.GetAmount(BattleEnergy), spent);
        SkipHours(0.1 / 60);
        Restorer.TryRestoreResources();
        EXPECT_EQ(Wallet.GetAmount(BattleEnergy), spent + 1);
        EXPECT_EQ(Restorer.GetTimeToNextRestore(BattleEnergy), TimeSpan::FromMinutes(5));

        // Coming forward again credits nothing more: the five minutes waited with the clock set back are all that
        // passed.
        SkipHours(hoursBack);
        Restorer.TryRestoreResources();
        Restorer.TryRestoreResources();
        EXPECT_EQ(Wallet.GetAmount(BattleEnergy), spent + 1);
        EXPECT_EQ(Restorer.GetTimeToNextRestore(BattleEnergy), TimeSpan::FromMinutes(5));
        Wallet.AddResource(BattleEnergy, amountBefore - Wallet.GetAmount(BattleEnergy), SaveReason::Util_Cheated);
    }
}

TEST_F(ResourcesTest, AClockSetBackAndForwardAgainCreditsEachMinuteOnce) {
    struct Case {
        int minutesBack, minutesWaitedBack, minutesForward, restored, minutesToNext;
        int minutesRunFirst = 0;
    };
    for (const auto& [back, waited, forward, restored, toNext, runFirst] :
         {Case{60, 0, 60, 0, 5}, Case{60, 0, 70, 2, 5}, Case{60, 12, 63, 2, 2}, Case{60, 12, 72, 4, 5},
          // Once the clock has passed the last restore again, the period runs from there, as if it had never moved.
          Case{1, 5, 1, 1, 5},
          // What had run of the period when the clock went back stays run, after it comes back and while it is
          // back, which the last case leaves it.
          Case{60, 0, 62, 1, 5, 4}, Case{60, 0, 0, 0, 1, 4}}) {
        SCOPED_TRACE(testing::Message() << runFirst << " run, " << back << " back, " << waited << " waited, " << forward
                                        << " forward");
        Spend(BattleEnergy, 6);
        SkipHours(runFirst / 60.0);
        Restorer.TryRestoreResources();
        SkipHours(-back / 60.0);
        Restorer.TryRestoreResources();
        SkipHours(waited / 60.0);
        Restorer.TryRestoreResources();
        SkipHours(forward / 60.0);
        Restorer.TryRestoreResources();
        EXPECT_EQ(Wallet.GetAmount(BattleEnergy), 4 + restored);
        EXPECT_EQ(Restorer.GetTimeToNextRestore(BattleEnergy), TimeSpan::FromMinutes(toNext));
        Wallet.AddResource(BattleEnergy, 10 - Wallet.GetAmount(BattleEnergy), SaveReason::Util_Cheated);
    }
}

TEST_F(ResourcesTest, ABarFilledWhileTheClockWasSetBackRestoresFromItsNextSpend) {
    Spend(BattleEnergy, 1);
    SkipHours(-1);
    Restorer.TryRestoreResources();
    Wallet.AddResource(BattleEnergy, 1, SaveReason::Util_Cheated);
    Restorer.TryRestoreResources();
    SkipHours(1);
    Restorer.TryRestoreResources();

    Spend(BattleEnergy, 1);
    SkipHours(6 / 60.0);
    Restorer.TryRestoreResources();
    EXPECT_EQ(Wallet.GetAmount(BattleEnergy), 10);
}

TEST_F(ResourcesTest, AClockSetBackIsStillKnownAfterARestart) {
    // From the start of the fixture's clock back to a day in 1969.
    constexpr double To1969 = 503'688;
    struct Case {
        double hoursBack;
        int minutesWaitedBack;
        double hoursForward;
        int restored;
    };
    for (const auto& [back, waited, forward, restored] :
         {Case{24, 0, 24, 0}, Case{24, 12, 24, 2}, Case{To1969, 0, To1969, 0},
          // A clock that is only set forward pays as ever.
          Case{0, 0, 0.2, 2}}) {
        SCOPED_TRACE(testing::Message() << back << " h back, " << waited << " min waited, " << forward << " h forward");
        Spend(BattleEnergy, 6);
        Restorer.TryRestoreResources();
        SkipHours(-back);
        Relaunch().TryRestoreResources();
        SkipHours(waited / 60.0);
        Relaunch().TryRestoreResources();
        SkipHours(forward);
        Relaunch().TryRestoreResources();
        EXPECT_EQ(Wallet.GetAmount(BattleEnergy), 4 + restored);
        Wallet.AddResource(BattleEnergy, 10 - Wallet.GetAmount(BattleEnergy), SaveReason::Util_Cheated);
    }
}

TEST_F(ResourcesTest, ATimeStoredAheadOfTheClockIsNoReadingOfIt) {
    // A copy from a device whose clock ran an hour ahead, or an edited one: the clock has not gone back.
    Spend(BattleEnergy, 6);
    Progress->Resources.SetLastRestoreDate(FastRaid, Progress.Clock.UtcNow().AddHours(1));
    Restorer.TryRestoreResources();
    // Seventy minutes away, with the clock past that time, fill the bar.
    SkipHours(70 / 60.0);
    Relaunch().TryRestoreResources();
    EXPECT_EQ(Wallet.GetAmount(BattleEnergy), 10);
}

TEST_F(ResourcesTest, HugeSumsSaturate) {
    Wallet.AddResource(Gold, std::numeric_limits<int>::max(), SaveReason::Util_Cheated);
    EXPECT_EQ(Wallet.GetAmount(Gold), std::numeric_limits<int>::max());

    Spend(FastRaid, 3);
    Progress->Resources.SetLastRestoreDate(FastRaid, DateTime::MinValue());
    Restorer.TryRestoreResources();
    EXPECT_EQ(Wallet.GetAmount(FastRaid), 3);
}

TEST_F(ResourcesTest, TheCycleCreditsTheTimeAwayUntilItIsDisposed) {
    Spend(BattleEnergy, 10);
    SkipHours(0.25);
    Restorer.StartRestoreCycle();
    Restorer.StartRestoreCycle();
    RunSeconds(5.1f);
    EXPECT_EQ(Wallet.GetAmount(BattleEnergy), 3);

    Restorer.Dispose();
    SkipHours(1);
    RunSeconds(11);
    EXPECT_EQ(Wallet.GetAmount(BattleEnergy), 3);
}

} // namespace
} // namespace data
