/*
 * Plays the shop in a booted game: boots from a JSON fragment of a saved progress, opens a window,
 * taps widgets by path and then reads the progress and the window on top. Waits between taps
 * matter, because windows, adverts and purchases finish some frames after the tap that starts
 * them. Several tests move the clock or restart the game between two looks at the same state.
 * Others refill tables of the running game, which has to come after the boot.
 */
#include "data/constants/CommonConstantsConfig.h"
#include "data/unlocks/UnlocksFactory.h"
#include "meta/collection/squad/ISquadWindowService.h"
#include "meta/progression/battlepass/IBattlePassService.h"
#include "meta/shop/bank/IBankWindowService.h"
#include "meta/shop/lots/BankLotsService.h"
#include "meta/shop/lots/DailyLotsService.h"
#include "meta/shop/offers/IOfferWindowService.h"
#include "meta/shop/offers/OfferGroupsService.h"
#include "meta/shop/purchases/PurchaseService.h"
#include "support/MidGameTest.h"
#include "support/Tables.h"
#include "ui/buttons/ButtonListener.h"
#include "ui/dialogs/InsufficientResourceWindow.h"

namespace meta {
namespace {

using playtest::Player;

class BankTest : public tests::MidGameTest {
protected:
    // Callers tap or search as soon as this returns, so the window has to be up by then; the half
    // second comes on top of that wait.
    void OpenBank(BankPageType page) {
        Get<IBankWindowService>().Show(page);
        playtest::WaitForWindow(ThePlayer, "BankWindow");
        ThePlayer.Wait(0.5f);
    }

    // The lookup is dereferenced unchecked, so the game must have booted and the id must be in the
    // offer table. Fetch the offer again after a restart instead of keeping the reference, as the
    // test of drawn rewards does.
    static const OfferLotData& Offer(const std::string& id) { return *Get<OfferGroupsService>().TryGetOfferData(id); }
};

TEST_F(BankTest, ARefusedPurchaseChangesNothing) {
    // The resources are compared as a whole below, so income arriving during the waits would look
    // like a change; the null leaves the city without a GoldMine level.
    BootWith(R"({"Resources": {"_resources": {"Gem": 39}}, "City": {"_buildingLevels": {"GoldMine": null}}})");
    OpenBank(BankPageType::Primary);
    // Comparing the serialised text catches a change in any saved member, not just in the amounts
    // a test would think to list.
    const auto shopState = [] { return ToJsonText(Progress().Resources) + ToJsonText(Progress().DailyLots); };
    const std::string before = shopState();

    // Three refusals through the page: a lot that 39 gems do not buy, an advert lot whose advert
    // is closed early, and a refresh whose advert is closed early.
    ThePlayer.Tap("energy_barrel/BuyButton");
    ThePlayer.Tap("energy_ad/BuyButton");
    ThePlayer.Tap("CloseAdvert");
    ThePlayer.Wait(0.5f);
    ThePlayer.Tap("RefreshButton");
    ThePlayer.Tap("CloseAdvert");
    ThePlayer.Wait(0.5f);
    // The fourth goes straight to the service: a price written as a champion reward is answered
    // with false.
    EXPECT_FALSE(Await(Get<PurchaseService>().Purchase("lot", data::PriceFactory::Parse("Reward:Champion:1:1"))));

    // Neither the shortfall nor a closed advert may leave a window lying over the page.
    EXPECT_EQ(playtest::TopWindowName(), "BankWindow");
    EXPECT_EQ(shopState(), before);
}

TEST_F(BankTest, WhatTheTablesNoLongerHaveIsDroppedFromASave) {
    // The save holds an unbought lot and a running group, both with the id "gone", which the
    // tables do not have.
    BootWith(R"({"DailyLots": {"_lotSaves": {"gone": {"RewardSaves": [], "IsBought": false}}},
                 "Offers": {"_activeGroups": {"old": {"Id": "gone", "StartedDate": "2027-01-04T00:00:00Z"}}}})");
    // The free reward can be claimed, so dropping the lot still leaves a working daily set.
    EXPECT_TRUE(Get<DailyLotsService>().CanClaimFreeReward());
    EXPECT_FALSE(Get<DailyLotsService>().GeneratedLots().contains("gone"));
    // The type is closed, so it no longer points at a group that cannot be looked up.
    EXPECT_TRUE(Progress().Offers.IsClosedGroupType("old"));
}

TEST_F(BankTest, APageSurvivesBeingShownAgainAtOnce) {
    BootWith(R"({"Battles": {"BattleLevel": 4}})");
    OpenBank(BankPageType::Offers);
    // There is no offer to sell at this level, so the tab is missing even though its page was
    // asked for.
    EXPECT_TRUE(Player::Find("OffersTab").empty());

    // Summon is replaced before a frame has run, then Primary is shown over itself. A single
    // gold_sack means the lots were not built twice, and no Summon_champions means the abandoned
    // page left nothing behind.
    Get<IBankWindowService>().Show(BankPageType::Summon);
    OpenBank(BankPageType::Primary);
    OpenBank(BankPageType::Primary);
    EXPECT_EQ(Player::Find("gold_sack").size(), 1u);
    EXPECT_TRUE(Player::Find("Summon_champions").empty());
}

TEST_F(BankTest, AnOfferThatHasEndedIsNeitherShownNorSold) {
    BootWith();
    std::vector<bool> answers;
    const auto show = [&] {
        // The callback runs later, when the window has its answer, so it writes to a vector that
        // outlives both calls.
        Get<IOfferWindowService>().Show(Offer("starter_pack"), [&](bool isBought) { answers.push_back(isBought); });
    };
    show();
    playtest::WaitForWindow(ThePlayer, "OfferWindow");
    // The offer runs out while its window is open, so the tap on Buy comes too late.
    SleepHours(100);
    ThePlayer.Tap("OfferWindow/BuyButton");
    playtest::ReachMainWindow(ThePlayer);
    show();

    // One false for each show: the first from the late tap, the second from asking for an offer
    // already over. Comparing the whole vector also catches a callback that runs twice or not at
    // all.
    EXPECT_EQ(answers, std::vector({false, false}));
    EXPECT_EQ(Progress().Purchases.TotalSpendCurrency(), 0);
}

TEST_F(BankTest, AnOfferKeepsItsDrawnRewardsOverARestart) {
    BootWith();
    // Asking for the rewards is what draws them. They are held by value, to be compared with what
    // the restarted game answers.
    const data::RewardList drawn = Get<OfferGroupsService>().GetOfferRewards(Offer("daily_deal"));
    EXPECT_EQ(drawn.at(0).Type(), data::RewardType::Champion);
    Restart();
    // Checked before the rewards are asked for again, since that call could draw and save a new
    // set itself.
    EXPECT_TRUE(Progress().Offers.GetGeneratedOffers().contains("daily_deal"));
    EXPECT_EQ(Get<OfferGroupsService>().GetOfferRewards(Offer("daily_deal")), drawn);
}

TEST_F(BankTest, OneAdvertPaysOneRequest) {
    BootWith(R"({"City": {"_buildingLevels": {"GoldMine": null}}})");
    OpenBank(BankPageType::Primary);
    const int gold = Amount(data::ResourceType::Gold);
    // Only the lots are kept, not all of DailyLots, because the buy counter in there is meant to
    // change.
    const std::string dailySet = ToJsonText(Progress().DailyLots.LotSaves());

    // Straight to the buttons, since the advert covers them from the next frame on.
    for (const char* button : {"energy_ad/BuyButton", "energy_ad/BuyButton", "gold_ad/BuyButton", "RefreshButton"})
        Player::Find(button).at(0)->RequireComponent<ui::ButtonListener>().OnPointerClick({});
    // A fifth request, from outside the page, while the first tap's advert is still pending.
    Task<bool> elsewhere = Get<PurchaseService>().PurchaseWithAds();
    Until("ClaimRewardWindow");
    // Leaves time for a late payout from the other requests to show up in the checks.
    ThePlayer.Wait(10);

    EXPECT_FALSE(Await(std::move(elsewhere)));
    // Of the five requests only the first tap counts: energy_ad stands at 1 despite two taps,
    // gold_ad added no gold, and the refresh left the lots as they were.
    EXPECT_EQ(ToJsonText(Progress().DailyLots.LimitedLotBuys()), R"({"energy_ad":1})");
    EXPECT_EQ(Amount(data::ResourceType::Gold), gold);
    EXPECT_EQ(ToJsonText(Progress().DailyLots.LotSaves()), dailySet);
}

TEST_F(BankTest, DealsThatAClockSetBackLeftAMonthAheadRenewOnTheNextDay) {
    constexpr double Month = 30 * 24;
    BootWith(R"({"City": {"_buildingLevels": {"GoldMine": null}}})");
    // The new deals and the manual refresh both get their times while the clock is 720 hours
    // ahead.
    CheatHours(Month);
    OpenBank(BankPageType::Primary);
    ThePlayer.Tap("RefreshButton");
    ThePlayer.Wait(4);
    // Without a refresh that was really taken, the cooldown bounds below would have nothing to
    // measure.
    ASSERT_FALSE(Get<DailyLotsService>().CanManualRefresh());
    Restart();
    Home();
    OpenBank(BankPageType::Primary);

    auto& lots = Get<DailyLotsService>();
    const double hoursToNewDeals = lots.NewDayRefreshRemainTime().TotalHours();
    // Taken at their word, times left a month ahead would hold the deals for some 720 hours; the
    // wait has to be cut to a day at most, yet not to nothing.
    EXPECT_GT(hoursToNewDeals, 0);
    EXPECT_LE(hoursToNewDeals, 24);
    EXPECT_GT(lots.ManualRefreshRemainTime().TotalHours(), 0);
    EXPECT_LE(lots.ManualRefreshRemainTime(), Get<data::CommonConstantsConfig>().DailyLotRefreshCooldown());

    // The page's own timer renews them then.
    const std::string deals = ToJsonText(Progress().DailyLots.LotSaves());
    // The bank stays open during the sleep, so nothing but the open page can trigger the renewal.
    SleepHours(hoursToNewDeals);
    ThePlayer.Wait(1);
    EXPECT_NE(ToJsonText(Progress().DailyLots.LotSaves()), deals);
    // A new day has just begun, so the remaining time is 24 hours less the moment waited above.
    EXPECT_GT(lots.NewDayRefreshRemainTime().TotalHours(), 23);
}

TEST_F(BankTest, SellingTheLastOfferLeadsToThePrimaryPage) {
    BootWith();
    // Has to run before the table is refilled: the types are read from its rows, and afterwards
    // the loop would close the new "only" type instead.
    for (const auto& [id, group] : Get<OfferGroupsConfig>().Data())
        Progress().Offers.CloseActiveGroup(group.Type);
    tests::FillTable(Get<OfferGroupsConfig>(),
                     "only | only | MinBattleLevel:1 | starter_pack | 2 | 1 |  |  |  |  | 0 | ");
    // The new group needs a frame to become active before the page asks which offers there are.
    ThePlayer.RunFrames();
    OpenBank(BankPageType::Offers);

    // The first tap opens the offer's own window, the second one buys.
    ThePlayer.Tap("starter_pack/BuyButton");
    ThePlayer.Tap("OfferWindow/BuyButton");
    Until("ClaimRewardWindow");
    ThePlayer.Wait(1);
    // With its only offer sold the tab goes, and a lot of the primary page is there in its place.
    EXPECT_TRUE(Player::Find("OffersTab").empty());
    EXPECT_TRUE(Player::Find("starter_pack").empty());
    EXPECT_EQ(Player::Find("gold_sack").size(), 1u);
}

TEST_F(BankTest, TheOfferWindowGrantsThePassAndSellsItOnce) {
    BootWith();
    Get<IOfferWindowService>().Show(Offer("premium_pass"));
    Until("OfferWindow");
    ThePlayer.Tap("OfferWindow/BuyButton");
    Home();
    EXPECT_TRUE(Get<IBattlePassService>().HasPremium());

    Get<IOfferWindowService>().Show(Offer("premium_pass"));
    // Looked at without waiting: a pass already owned opens no window, so the main window stays on
    // top.
    EXPECT_EQ(playtest::TopWindowName(), "MainWindow");
}

TEST_F(BankTest, ThePassIsNotSoldForASeasonThatHasEnded) {
    BootWith();
    // One hour past the end of the season, so the pass on the page belongs to the new one.
    SleepHours(Get<IBattlePassService>().TimeToNextSeason().TotalHours() + 1);
    ThePlayer.Wait(2);
    OpenBank(BankPageType::Offers);
    ThePlayer.Tap("premium_pass/BuyButton");
    // The tap brings up rewards and then the battle pass in place of a payment, which the zero
    // spending below confirms.
    ThePlayer.Tap("ClaimRewardWindow/CloseButton");
    Until("BattlePassWindow");
    EXPECT_EQ(Progress().BattlePass.BattlePassSeason, 2);
    EXPECT_EQ(Progress().Purchases.TotalSpendCurrency(), 0);
}

TEST_F(BankTest, AShortfallLeadsToTheGroupThatSellsItOrElseToTheOffers) {
    // Takes the bank's place and records where the presenter leads, without opening a page.
    struct Bank final : IBankWindowService {
        data::UnlockPtr Unlock() const override { return data::UnlocksFactory::ParseUnlock(""); }
        bool NeedShowPimp() override { return false; }
        void Show(BankPageType page, const std::optional<std::string>& groupToFocus) override {
            Page = page;
            Group = groupToFocus;
        }
        // Neither case expects Summon, so a presenter that never called Show would fail on the
        // first one, where the expected group is empty anyway.
        BankPageType Page = BankPageType::Summon;
        std::optional<std::string> Group;
    } bank;
    BootWith();
    // Gold is sold only by a lot without a group, so there is nothing to focus and the offers are
    // the way out. Gems are sold by a lot in "gems", which leads to that group on the primary
    // page.
    tests::FillTable(Get<BankLotsConfig>(), R"(
        loose | | Gem:10 | Resource:100:Gold | 0 | {} | | 0 |
        sack | gems | Real:1 | Resource:50:Gem | 0 | {} | | 0 |)");
    // Built by hand so that the recording bank receives the call, while the groups still come from
    // the game's service.
    ui::InsufficientResourceWindowPresenter presenter(bank, Get<BankGroupsService>());

    const struct {
        data::ResourceType Lacking;
        BankPageType Page;
        std::optional<std::string> Group;
    } cases[] = {
        {data::ResourceType::Gold, BankPageType::Offers, std::nullopt},
        {data::ResourceType::Gem, BankPageType::Primary, "gems"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(EnumName(expected.Lacking));
        presenter.ShowLackOfResources(expected.Lacking, 5);
        Until("InsufficientResourceWindow");
        presenter.OnMainButtonClicked();
        EXPECT_EQ(bank.Page, expected.Page);
        EXPECT_EQ(bank.Group, expected.Group);
        // Lets the window close, or the next case's wait could be met by the window of this one.
        ThePlayer.Wait(0.5f);
    }
    presenter.Dispose();
}

// Before the shop opens, no window leads into it: a shortfall says when it opens, an unowned champion offers no way
// there, and an empty squad slot with nothing to put in it says when it opens too.
TEST_F(BankTest, NoWindowLeadsIntoTheShopBeforeItOpens) {
    // Level 3 is one short of the shop's 4. The nulls empty slots 3 and 4 and take champions 4 to
    // 6 out of levels, souls and rarities alike, so no spare champion is left for a slot.
    BootWith(R"({"Battles": {"BattleLevel": 3},
                 "Champions": {"_championsInSlots": {"3": null, "4": null}, "_levels": {"4": null, "5": null, "6": null},
                               "_souls": {"4": null, "5": null, "6": null}, "_rarities": {"4": null, "5": null, "6": null}}})");
    auto& lacks = Get<ui::IInsufficientResourceService>();
    const std::function<void()> shortfalls[] = {[&] { lacks.ShowLackOfResources(data::ResourceType::Gold, 5); },
                                                [&] { lacks.ShowLackOfCards(UnitType::Champion, 3); }};
    for (const auto& showLack : shortfalls) {
        showLack();
        Until("InsufficientResourceWindow");
        EXPECT_TRUE(Player::Sees("The shop opens at Stage 4."));
        EXPECT_TRUE(Player::Find("GoToButton").empty());
        ThePlayer.Tap("InsufficientResourceWindow/CloseButton");
        ThePlayer.Wait(0.5f);
    }

    Get<ISquadWindowService>().Show(UnitType::Champion);
    Until("SquadWindow");
    ThePlayer.Tap("SquadCard_Champion_7/CardButton");
    Until("UnitInfoWindow");
    EXPECT_TRUE(Player::Find("ShopButton").empty());
    ThePlayer.Tap("UnitInfoWindow/CloseButton");
    Until("SquadWindow");
    ThePlayer.Tap("SquadSlot_3");
    // The notice is a text and not a window, so it is awaited by its words and the squad window
    // must still be on top.
    WaitForText("The shop opens at Stage 4.");
    EXPECT_EQ(playtest::TopWindowName(), "SquadWindow");

    // The same doors lead in once it has opened.
    Progress().Battles.BattleLevel = 4;
    // The level changed in the running game without a restart, so the tap has to check the unlock
    // afresh.
    ThePlayer.Tap("SquadSlot_3");
    Until("BankWindow");
}

} // namespace
} // namespace meta
