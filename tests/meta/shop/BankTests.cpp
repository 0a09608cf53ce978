#include "meta/shop/bank/IBankWindowService.h"
#include "meta/shop/lots/DailyLotsService.h"
#include "meta/shop/offers/IOfferWindowService.h"
#include "meta/shop/offers/OfferGroupsService.h"
#include "meta/shop/purchases/PurchaseService.h"
#include "playtest/driver/Saves.h"
#include "playtest/driver/Windows.h"
#include "services/progress/PlayerProgress.h"
#include "support/GameTest.h"

namespace meta {
namespace {

using playtest::Player;

class BankTest : public tests::GameTest {
protected:
    void BootWith(std::string_view patch = {}) {
        StoreProgress(playtest::PreparedSave("mid-game", patch));
        Boot();
        playtest::ReachMainWindow(ThePlayer);
    }

    void OpenBank(BankPageType page) {
        Get<IBankWindowService>().Show(page);
        playtest::WaitForWindow(ThePlayer, "BankWindow");
        ThePlayer.Wait(0.5f);
    }

    static const OfferLotData& Offer(const std::string& id) { return *Get<OfferGroupsService>().TryGetOfferData(id); }
};

TEST_F(BankTest, ARefusedPurchaseChangesNothing) {
    BootWith(R"({"Resources": {"_resources": {"Gem": 39}}, "City": {"_buildingLevels": {"GoldMine": null}}})");
    OpenBank(BankPageType::Primary);
    const auto shopState = [] { return ToJsonText(Progress().Resources) + ToJsonText(Progress().DailyLots); };
    const std::string before = shopState();

    ThePlayer.Tap("energy_barrel/BuyButton");
    ThePlayer.Tap("energy_ad/BuyButton");
    ThePlayer.Tap("CloseAdvert");
    ThePlayer.Wait(0.5f);
    ThePlayer.Tap("RefreshButton");
    ThePlayer.Tap("CloseAdvert");
    ThePlayer.Wait(0.5f);
    EXPECT_FALSE(Await(Get<PurchaseService>().Purchase("lot", data::PriceFactory::Parse("Reward:Champion:1:1"))));

    EXPECT_EQ(playtest::TopWindowName(), "BankWindow");
    EXPECT_EQ(shopState(), before);
}

TEST_F(BankTest, WhatTheTablesNoLongerHaveIsDroppedFromASave) {
    BootWith(R"({"DailyLots": {"_lotSaves": {"gone": {"RewardSaves": [], "IsBought": false}}},
                 "Offers": {"_activeGroups": {"old": {"Id": "gone", "StartedDate": "2027-01-04T00:00:00Z"}}}})");
    EXPECT_TRUE(Get<DailyLotsService>().CanClaimFreeReward());
    EXPECT_FALSE(Get<DailyLotsService>().GeneratedLots().contains("gone"));
    EXPECT_TRUE(Progress().Offers.IsClosedGroupType("old"));
}

TEST_F(BankTest, APageSurvivesBeingShownAgainAtOnce) {
    BootWith(R"({"Battles": {"BattleLevel": 4}})");
    OpenBank(BankPageType::Offers);
    EXPECT_TRUE(Player::Find("OffersTab").empty());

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
        Get<IOfferWindowService>().Show(Offer("starter_pack"), [&](bool isBought) { answers.push_back(isBought); });
    };
    show();
    playtest::WaitForWindow(ThePlayer, "OfferWindow");
    SkipHours(100);
    ThePlayer.Tap("OfferWindow/BuyButton");
    playtest::ReachMainWindow(ThePlayer);
    show();

    EXPECT_EQ(answers, std::vector({false, false}));
    EXPECT_EQ(Progress().Purchases.TotalSpendCurrency(), 0);
}

TEST_F(BankTest, AnOfferKeepsItsDrawnRewardsOverARestart) {
    BootWith();
    const data::RewardList drawn = Get<OfferGroupsService>().GetOfferRewards(Offer("daily_deal"));
    EXPECT_EQ(drawn.at(0).Type(), data::RewardType::Champion);
    Restart();
    EXPECT_TRUE(Progress().Offers.GetGeneratedOffers().contains("daily_deal"));
    EXPECT_EQ(Get<OfferGroupsService>().GetOfferRewards(Offer("daily_deal")), drawn);
}

} // namespace
} // namespace meta
