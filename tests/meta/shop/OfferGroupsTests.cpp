/*
 * Runs the offer group updater on small tables and a fake progress, without booting the game.
 * Every test fills the groups through Start, then moves the clock, records purchases or changes
 * the level, and asks which groups are active. A group is left by purchase or by timeout, and its
 * row names the successor for each. The save requests are compared as text, because they tell
 * which way a group went.
 */
#include "meta/shop/offers/OfferGroupsUpdater.h"
#include "support/EngineTest.h"
#include "support/FakeProgress.h"
#include "support/Tables.h"

namespace meta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OfferGroupsTest : public tests::EngineTest {
protected:
    // Level 5 is just what the first group of Chain asks for, so it is active from the start.
    OfferGroupsTest() { Progress->Battles.BattleLevel = 5; }

    /// Id | Type | StartUnlock | Offers | Days | Priority | OnBuy | OnTimeout | SoftLock | HardLock | Reopens |
    /// Schedule
    void Start(std::string_view groups) {
        // The requests are cleared last, so that those from the first activation do not turn up in
        // what a test compares.
        tests::FillTable(Groups, groups);
        Updater.UpdateActualGroups(true);
        Progress.Saves.Requests.clear();
    }

    // Hours add up over calls, so 47 and then 1 make 48. With 0 it only runs the frames that let a
    // change take effect.
    std::vector<std::string> ActiveAfter(double hours) {
        SleepHours(hours);
        RunFrames();
        std::vector<std::string> ids;
        for (const auto& [type, group] : Updater.GetActualGroups())
            ids.push_back(group->Id);
        return ids;
    }

    // Only writes the purchase into the progress. The updater acts on it at a timeout or when
    // CheckBuyTransition is called.
    void Buy(const std::string& offerId, bool isNonConsumable = false) {
        Progress->Purchases.AddLot(offerId, 1, isNonConsumable, Progress.Clock.UtcNow());
    }

    tests::FakeProgress Progress;
    OfferGroupsConfig Groups;
    // The third column is how often a lot can be bought: a and b are sold out after one purchase,
    // c after two.
    OfferLotsConfig Lots = tests::MakeTable<OfferLotsConfig>(R"(
        a | Real:1 | 1 | Resource:1:Gem | - | - | - | - | 0 | {}
        b | Real:1 | 1 | Resource:1:Gem | - | - | - | - | 0 | {}
        c | Real:1 | 2 | Resource:1:Gem | - | - | - | - | 0 | {})");
    // Built from the members above, so it has to stay declared after them.
    OfferGroupsUpdater Updater{Groups, Lots, Progress.Clock, Progress.Saves};

    // A leads to B and B to C, by purchase and by timeout alike, each lasting 2 days. C has no
    // successor, and its soft lock keeps it from starting at level 9.
    static constexpr std::string_view Chain = R"(
        A | t | MinBattleLevel:5 | a | 2 | 0 | B | B |  |  | 0 | none
        B | t |                  | b | 2 | 0 | C | C |  |  | 0 | none
        C | t |                  | c | 2 | 0 |   |   | MaxBattleLevel:9 |  | 0 | none)";
};

TEST_F(OfferGroupsTest, AGroupThatRunsOutGivesWayToTheNextWithSomethingToSell) {
    Start(Chain);
    Buy("b");
    EXPECT_THAT(ActiveAfter(47), ElementsAre("A"));
    // At 48 hours A is over. B has nothing left to sell, so C starts at once, with its full two
    // days ahead of it.
    EXPECT_THAT(ActiveAfter(1), ElementsAre("C"));
    EXPECT_THAT(Progress.Saves.Requests, ElementsAre("OfferGroupReplaced: type: t, old group: A, new group: C"));
    EXPECT_EQ(Updater.GetGroupEndTime("C"), TimeSpan::FromDays(2));
    // A group that is not active has no time left, not a negative one.
    EXPECT_EQ(Updater.GetGroupEndTime("A"), TimeSpan());

    EXPECT_THAT(ActiveAfter(48), IsEmpty());
    EXPECT_THAT(ActiveAfter(1), IsEmpty());
}

TEST_F(OfferGroupsTest, AGroupStartedAheadOfNowRunsNoLongerThanItsOwnTime) {
    Start(Chain);
    // As a progress written while a clock ran ahead holds it.
    Progress->Offers.SetActiveGroup("t", {"A", Progress.Clock.UtcNow().AddDays(45)});
    Updater.UpdateActualGroups(true);
    EXPECT_GT(Updater.GetGroupEndTime("A"), TimeSpan());
    EXPECT_LE(Updater.GetGroupEndTime("A"), TimeSpan::FromDays(2));
    // 49 hours are one more than the two days of A; trusting the saved start would have kept it
    // for 47 days.
    EXPECT_THAT(ActiveAfter(49), ElementsAre("B")) << "and it runs out then";
}

TEST_F(OfferGroupsTest, TheSearchForASuccessorEndsAfterTwoGroups) {
    Start(Chain);
    // Sells out both successors, c needing two purchases. A times out, B is passed over, C has
    // nothing to sell either, and the type is closed.
    for (const char* offerId : {"b", "c", "c"})
        Buy(offerId);
    EXPECT_THAT(ActiveAfter(48), IsEmpty());
    EXPECT_THAT(Progress.Saves.Requests,
                ElementsAre("OfferGroupTypeClosed: type: t, info: Can't buy offers in timeout-timeout group: C",
                            "OfferGroupTypeClosed: type: t, info: Has no proper timeout transition from: A"));
}

TEST_F(OfferGroupsTest, BuyingOutAGroupMovesOnUnlessTheNextIsLocked) {
    Start(Chain);
    // Nothing has been bought yet, so the check must leave A in place.
    Updater.CheckBuyTransition("A");
    EXPECT_THAT(ActiveAfter(0), ElementsAre("A"));

    Buy("a", true);
    Updater.CheckBuyTransition("A");
    EXPECT_THAT(ActiveAfter(0), ElementsAre("B"));

    // C would be next after B, but its soft lock applies at this level, and the type ends up with
    // no group.
    Progress->Battles.BattleLevel = 9;
    Buy("b");
    Updater.CheckBuyTransition("B");
    EXPECT_THAT(ActiveAfter(0), IsEmpty());
}

TEST_F(OfferGroupsTest, AScheduledGroupSellsEachOfferOnceAPeriod) {
    Start("D | t | MinBattleLevel:1 | c | 0 | 0 |  |  |  |  | 0 | d1");
    int changes = 0;
    const Subscription changed = Updater.GroupsChanged.Subscribe([&] { ++changes; });
    // The clock stands 12 hours before the period turns: 11 hours later the offer is still sold
    // out, and one more hour renews it.
    EXPECT_EQ(Updater.GetGroupEndTime("D"), TimeSpan::FromHours(12));

    // Saved so that the renewal has a draw to throw away, which the check for an empty list relies
    // on.
    Progress->Offers.SaveGeneratedOffer("c", {});
    Buy("c");
    Updater.CheckBuyTransition("D");
    EXPECT_THAT(ActiveAfter(11), ElementsAre("D"));
    // One purchase is enough here although the lot allows two: a schedule sells an offer once a
    // period.
    EXPECT_FALSE(Updater.CanBuyOffer("D", "c"));

    EXPECT_THAT(ActiveAfter(1), ElementsAre("D"));
    EXPECT_TRUE(Updater.CanBuyOffer("D", "c"));
    EXPECT_TRUE(Progress->Offers.GetGeneratedOffers().empty());
    // D replaces itself, which is not a change of groups, so listeners hear nothing.
    EXPECT_EQ(changes, 0);
}

TEST_F(OfferGroupsTest, AHardLockClosesAGroupWhichReopensOnlyIfItMay) {
    Start(R"(A | once  | MinBattleLevel:1 | a | -1 | 0 |  |  |  | HasNoAds:0 | 0 | none
             B | again | MinBattleLevel:1 | b | -1 | 0 |  |  |  | HasNoAds:0 | 1 | none)");
    Progress.Ads.HasNoAds = true;
    // Refused before a frame has run, while the group has not been closed yet.
    EXPECT_FALSE(Updater.CanBuyOffer("A", "a"));
    EXPECT_THAT(ActiveAfter(0), IsEmpty());

    Progress.Ads.HasNoAds = false;
    // The lock is gone for both, but only B has the 1 in the reopening column.
    EXPECT_THAT(ActiveAfter(0), ElementsAre("B"));
}

} // namespace
} // namespace meta
