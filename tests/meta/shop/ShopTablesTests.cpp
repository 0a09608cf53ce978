/*
 * Checks how the rows of the shop's tables behave. Promotions run against a fake progress and its
 * clock, to see when they start, end and give way to each other. The remaining tests feed in rows
 * that contradict themselves or other tables, and look at the error or the log. Each table holds
 * just the few rows its test needs.
 */
#include "meta/shop/lots/BankLotsConfig.h"
#include "meta/shop/offers/OfferConfigs.h"
#include "meta/shop/promotions/PromoActionService.h"
#include "meta/shop/purchases/InAppLotsConfig.h"
#include "meta/shop/purchases/ShopConfigValidators.h"
#include "support/EngineTest.h"
#include "support/FakeProgress.h"
#include "support/Tables.h"

namespace meta {
namespace {

using tests::MakeTable;

class ShopTablesTest : public tests::EngineTest {
protected:
    // The refresh is called by hand after the frame, so each call is one check of the promotions.
    // Hours add up over calls.
    bool IsActiveAfter(double hours, const std::string& id) {
        SleepHours(hours);
        RunFrames();
        Promotions.CheckActionsRefresh();
        return Promotions.IsActionActive(id);
    }

    tests::FakeProgress Progress;
    PromoActionsConfig Actions;
    PromoActionService Promotions{Actions, Progress.Saves, Progress.Clock};
};

TEST_F(ShopTablesTest, ADatedPromotionWaitsForItsDateRecursAndEndsWithItsUnlock) {
    tests::FillTable(Actions, "sale | g | 0 | StartDate | 2027-01-10 |  | 1 | MaxBattleLevel:9");
    EXPECT_FALSE(IsActiveAfter(0, "sale"));
    // Six days on, the start date has been reached.
    EXPECT_TRUE(IsActiveAfter(6 * 24, "sale"));
    // 25 hours are one more than the promotion's single day. This check only ends it, and the next
    // one, with no time passed, starts it again.
    EXPECT_FALSE(IsActiveAfter(25, "sale"));
    EXPECT_TRUE(IsActiveAfter(0, "sale"));

    Progress->Battles.BattleLevel = 9;
    EXPECT_FALSE(IsActiveAfter(0, "sale"));
    // Asked twice because a recurring promotion would be back on the second check; the end unlock
    // has to stop that too.
    EXPECT_FALSE(IsActiveAfter(0, "sale"));
}

TEST_F(ShopTablesTest, APromotionStartedAheadOfNowRunsNoLongerThanItsOwnTime) {
    tests::FillTable(Actions, "sale | g | 1 | StartUnlock |  | MinBattleLevel:1 | 1 | MinBattleLevel:1");
    Progress->Battles.BattleLevel = 1;
    ASSERT_TRUE(IsActiveAfter(0, "sale"));
    // As a progress written while a clock ran ahead holds it.
    Progress->PromoActions.ActivateAction("g", {"sale", Progress.Clock.UtcNow().AddDays(45)});
    RunFrames();
    Promotions.CheckActionsRefresh();
    const TimeSpan left = Promotions.ExpiresIn(Actions["sale"]);
    EXPECT_GT(left, TimeSpan());
    EXPECT_LE(left, TimeSpan::FromDays(1));
}

TEST_F(ShopTablesTest, ABetterPromotionWaitsUntilTheRunningOneExpires) {
    tests::FillTable(Actions, R"(low  | g | 1 | StartUnlock |  | MinBattleLevel:1 | 1 | MinBattleLevel:1
                                 high | g | 2 | StartUnlock |  | MinBattleLevel:5 | 1 | MinBattleLevel:1)");
    Progress->Battles.BattleLevel = 1;
    EXPECT_TRUE(IsActiveAfter(0, "low"));
    Progress->Battles.BattleLevel = 5;
    // "high" is unlocked by now, but "low" still has an hour of its day left.
    EXPECT_TRUE(IsActiveAfter(23, "low"));
    // 23 and 2 make 25 hours, so "low" is over and "high" takes the group.
    EXPECT_TRUE(IsActiveAfter(2, "high"));
}

TEST_F(ShopTablesTest, APromotionThatCannotStartOrEndIsRefused) {
    // Each row lacks one thing: the date for StartDate, the unlock for StartUnlock, or, with a
    // duration of -1, an unlock to end it.
    const std::pair<std::string_view, const char*> cases[] = {
        {"p | g | 0 | StartDate |  |  | 1 |  | -", "must have a valid StartDate"},
        {"p | g | 0 | StartUnlock |  |  | 1 |  | -", "must have a valid StartUnlock"},
        {"p | g | 0 | StartDate | 2027-01-01 |  | -1 |  | -", "concrete Duration OR valid EndUnlock"},
    };
    for (const auto& [row, message] : cases)
        EXPECT_FAILS_WITH(tests::FillTable(Actions, row), message);
}

TEST_F(ShopTablesTest, TheValidatorsReportEveryDisagreementAtOnce) {
    // "a" differs from the offer of that name in price, 2 against 1, and in gems, 5 against 6.
    // "stray" is in no other table. "roadmap_1" is not either, but the count of 1 below shows that
    // it is not reported.
    auto inApps = MakeTable<InAppLotsConfig>(R"(a         | Real:2 | Resource:5:Gem | 0
                                                stray     | Real:1 | Resource:1:Gem | 0
                                                roadmap_1 | Real:1 | Resource:1:Gem | 0)");
    auto offers = MakeTable<OfferLotsConfig>("a | Real:1 | 1 | Resource:6:Gem | - | - | - | - | 0 | {}");
    // "paid" costs real money and so needs an in-app lot, which is missing; "free" needs none and
    // must not be named.
    auto bank = MakeTable<BankLotsConfig>(R"(paid | g | Real:1 | Resource:1:Gem | 0 | {} |  | 0 | -
                                             free | g | Free   | Resource:1:Gem | 0 | {} |  | 0 | -)");
    // The group sells an offer that does not exist, leaves "a" unused, and gives its type no start
    // unlock.
    auto groups = MakeTable<OfferGroupsConfig>("G | t |  | ghost | 1 | 0 |  |  |  |  | 0 | none");

    // The exception carries only a general message. The details are in the log, where one run has
    // to list all of them.
    EXPECT_FAILS_WITH(InAppLotsConfigValidator(inApps, offers, bank).Validate(), "Setup validation failed");
    EXPECT_FAILS_WITH(OfferGroupsConfigValidator(offers, groups).Validate(), "Setup validation failed");
    for (const char* text :
         {"price amounts: 2 vs 1", "reward num 1 quantities: 5 vs 6", "BankLot 'paid' not found",
          "other lots: 1\nstray", "not used it OfferGroups: a", "config: 1\nghost", "StartUnlocks: t"})
        EXPECT_TRUE(Logs.Contains(text)) << text;
    EXPECT_FALSE(Logs.Contains("'free'"));
}

} // namespace
} // namespace meta
