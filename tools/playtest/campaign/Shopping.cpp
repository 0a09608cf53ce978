/*
 * Visits the bank by taps, first for the free lots and then for champion summons paid in gems.
 * NextFreeLot and NextSummon look at the current state at every call and return null when nothing
 * is left to tap.
 */
#include "playtest/campaign/Shopping.h"

#include "meta/collection/summons/SummonsConfig.h"
#include "meta/shop/lots/LotViews.h"
#include "playtest/campaign/Menu.h"

namespace playtest {
namespace {

using namespace meta;

SceneObject* NextFreeLot() {
    for (const SmallLotView* lot : Scene::FindAll<SmallLotView>()) {
        const BankLotViewData& offer = lot->Data();
        // The price alone is not enough: a lot already taken may still be free, and would be
        // picked again.
        if (offer.Price.TryAs<data::FreePrice>() && !IsShown(offer.LotId + "/ClaimedMark"))
            return Player::Find(offer.LotId + "/BuyButton").at(0);
    }
    return nullptr;
}

SceneObject* NextSummon() {
    const int price = Get<SummonsConfig>()["champions"].Price.As<data::RewardPrice>().Reward.Quantity;
    return Owned(data::ResourceType::Gem) >= price ? Player::Find("Summon_champions/FirstButton").at(0) : nullptr;
}

} // namespace

void VisitBank(Player& player) {
    if (!IsOpen("BankButton"))
        return;
    Open(player, "BankButton", "BankWindow");
    TapAndReturn(player, "PrimaryTab");
    TapEach(player, NextFreeLot);
    TapAndReturn(player, "SummonTab");
    TapEach(player, NextSummon);
    ReturnHome(player);
}

} // namespace playtest
