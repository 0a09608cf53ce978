/*
 * Checks what a fast raid costs and when it pays, through the raid service of an opened menu. The
 * tests set the resource amounts, call Raid, and then compare gold, attempts and Lacks, the list
 * in which the callback leaves each resource reported short.
 */
#include "MenuTest.h"
#include "app/raid/FastRaidResultService.h"
#include "services/analytics/LevelAnalyzer.h"

namespace tests {
namespace {

using data::PriceType;
using data::ResourceType;

class FastRaidTest : public MenuTest {
protected:
    static app::IFastRaidResultService& Raids() { return Get<app::IFastRaidResultService>(); }

    void Raid() {
        Raids().TryStartFastRaid([this](ResourceType resource, int) { Lacks.push_back(resource); });
    }

    void WaitForAdvert() {
        // The outcome of the wait is dropped, so reaching the limit of 8 fails nothing here; the
        // checks after the call decide.
        ThePlayer.TryWaitUntil([] { return playtest::TopWindowName() == "FastRaidResultWindow"; }, 8);
    }

    std::vector<ResourceType> Lacks;
};

TEST_F(FastRaidTest, ThePriceRisesAndAShortageSpendsNothing) {
    Open(R"({"Battles": {"MaxEverDeathGold": 0}})");
    EXPECT_EQ(Progress().Battles.MaxEverDeathGold, Get<services::LevelAnalyzer>().GetTotalDeathGold(11));
    for (const auto& [attempts, price] : {std::pair{9, PriceType::Free},
                                          {3, PriceType::Free},
                                          {2, PriceType::Ads},
                                          {1, PriceType::Reward},
                                          {0, PriceType::Reward}}) {
        SetAmount(ResourceType::FastRaid, attempts);
        EXPECT_EQ(Raids().GetCurrentPrices().at(0).Type(), price) << attempts;
    }

    const int gold = Amount(ResourceType::Gold);
    // The price loop leaves 0 attempts, so this raid lacks FastRaid. The next one has an attempt
    // but only 1 gem, so it lacks Gem.
    Raid();
    SetAmount(ResourceType::FastRaid, 1);
    SetAmount(ResourceType::Gem, 1);
    Raid();
    EXPECT_THAT(Lacks, ::testing::ElementsAre(ResourceType::FastRaid, ResourceType::Gem));
    EXPECT_EQ(Amount(ResourceType::FastRaid), 1);
    EXPECT_EQ(Amount(ResourceType::Gold), gold);
}

TEST_F(FastRaidTest, AnAdvertPaysOneRaidAndOnlyWhileTheAttemptIsStillThere) {
    Open(R"({"Resources": {"_resources": {"FastRaid": 2}}})");
    const int gold = Amount(ResourceType::Gold);
    Raid();
    // Asked for before the first raid's advert is over, this one must count for nothing: 2
    // attempts end at 1, not 0.
    Raid();
    EXPECT_EQ(Amount(ResourceType::Gold), gold);
    WaitForAdvert();
    EXPECT_EQ(Amount(ResourceType::FastRaid), 1);
    const int paid = Amount(ResourceType::Gold);
    EXPECT_GE(paid, gold + Progress().Battles.MaxEverDeathGold);
    Tap("FastRaidResultWindow/CloseButton");

    SetAmount(ResourceType::FastRaid, 2);
    ThePlayer.Wait(2);
    Raid();
    // The attempts vanish before the advert has paid, so the shortage is reported and no gold
    // comes.
    SetAmount(ResourceType::FastRaid, 0);
    WaitForAdvert();
    EXPECT_THAT(Lacks, ::testing::ElementsAre(ResourceType::FastRaid));
    EXPECT_EQ(Amount(ResourceType::Gold), paid);
}

} // namespace
} // namespace tests
