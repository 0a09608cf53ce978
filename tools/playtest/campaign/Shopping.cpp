#include "playtest/campaign/Shopping.h"

#include "meta/collection/summons/SummonsConfig.h"
#include "meta/shop/lots/LotViews.h"
#include "playtest/campaign/Menu.h"

namespace playtest {
namespace {

using namespace meta;

SceneObject* NextFreeLot() {
    for (const SceneObject* badge : Player::Find("PrimaryBankPage/BuyButton/Pimp")) {
        const auto& lot = *badge->GetComponentInParent<BaseLotView>();
        if (lot.Data().Price.TryAs<data::FreePrice>())
            return Player::Find(lot.Data().LotId + "/BuyButton").at(0);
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
