/*
 * Sells daily lots and bank lots for a price, which may involve a wait, and hands out their
 * rewards. A tap first checks that the player can pay, then starts a purchase that claims the
 * rewards and updates the lot's view. One flag lets a single payment run at a time and holds back
 * the turn of the game day until it is over.
 */
#include "meta/shop/bank/PrimaryBankPage.h"

#include "data/prefabs/PrefabFactory.h"
#include "data/resources/ResourceService.h"
#include "data/resources/ResourceUtils.h"
#include "data/rewards/RewardClaimer.h"
#include "framework/di/DiWrapper.h"
#include "meta/shop/lots/BankLotsService.h"
#include "meta/shop/lots/DailyLotsCollection.h"
#include "meta/shop/lots/DailyLotsService.h"
#include "meta/shop/lots/LotGroupsCollection.h"
#include "meta/shop/promotions/PromoActionService.h"
#include "meta/shop/purchases/PurchaseService.h"
#include "services/ads/IAdsService.h"
#include "services/progress/ISaveLoadService.h"
#include "ui/animation/AnimatorWrapper.h"
#include "ui/fly/FlyTextService.h"

namespace meta {

REGISTER_COMPONENT(PrimaryBankPage)

PrimaryBankPagePresenter::PrimaryBankPagePresenter(PrimaryBankPage& page, PurchaseService& purchaseService,
                                                   data::RewardClaimer& rewardClaimer, DailyLotsService& dailyLots,
                                                   BankLotsService& limits)
    : BankPagePresenter(page, purchaseService, rewardClaimer), _dailyLots(dailyLots), _limits(limits) {
    const DailyLotsCollectionPresenter::BuyCallback buyDailyLot =
        std::bind_front(&PrimaryBankPagePresenter::OnDailyLotBuyClicked, this);
    const LotGroupsCollectionPresenter::BuyCallback buyBankLot =
        std::bind_front(&PrimaryBankPagePresenter::OnBankLotBuyClicked, this);
    _dailyPanel = DiWrapper::Create<DailyLotsCollectionPresenter>(*page.DailyGroupItem, buyDailyLot);
    _lotGroups = DiWrapper::Create<LotGroupsCollectionPresenter>(*page.ScrollRect, buyBankLot);
}

bool PrimaryBankPagePresenter::NeedShowPimp() {
    return _dailyLots.CanClaimFreeReward();
}

Task<> PrimaryBankPagePresenter::Show(const std::optional<std::string>& groupToFocus) {
    _dailyPanel->SetupLots();
    _lotGroups->Setup({}, groupToFocus);
    // A tick of zero length brings in a due new day and sets the timers before the page appears.
    UpdateTimers({});
    return BankPagePresenter::Show(groupToFocus);
}

void PrimaryBankPagePresenter::Dispose() {
    _dailyPanel->Dispose();
    _lotGroups->Dispose();
}

void PrimaryBankPagePresenter::UpdateTimers(TimeSpan delta) {
    _lotGroups->UpdateTimers(delta);
    // The date moves on only after both lists have refreshed. A day that turns during a payment is
    // not lost, since the check is made again on the next tick.
    if (_dailyLots.ShouldRefreshOnNewDay() && !_isPaying) {
        _dailyPanel->RefreshOnNewGameDay();
        _lotGroups->RefreshOnNewGameDay();
        _dailyLots.UpdateNextGameDayRefreshDate();
    }
    _dailyPanel->UpdateTimers();
}

void PrimaryBankPagePresenter::OnBankLotBuyClicked(const BankLotData& lot, BaseLotView& view) {
    // The price comes before the limit, so a player who is short of resources is told that even
    // over a sold out lot.
    if (!CheckPrice(lot.Price, view))
        return;
    if (_limits.IsSoldOut(lot))
        ShowRefreshRemainTime(*view.FlyTextContainer, _limits.GetTimeToRefresh());
    else
        Launch(BuyBankLot(lot));
}

void PrimaryBankPagePresenter::OnDailyLotBuyClicked(const DailyLotData& lot, BaseLotView& view) {
    if (CheckPrice(lot.Price, view))
        Launch(BuyDailyLot(lot));
}

bool PrimaryBankPagePresenter::CheckPrice(const data::PriceData& price, BaseLotView& view) const {
    const std::optional<data::ResourceAmount> lack = _purchaseService.FindLack(price);
    if (lack)
        ui::FlyTextService::Create(*view.FlyTextContainer,
                                   data::ResourceUtils::GetNotEnoughText(lack->Type, lack->Amount));
    return !lack;
}

// The lot is taken by value because the coroutine goes on after the click handler has returned,
// when a reference might no longer hold.
Task<> PrimaryBankPagePresenter::BuyBankLot(BankLotData lot) {
    if (!co_await Pay(lot.LotId, lot.Price) || _limits.IsSoldOut(lot))
        co_return;
    // Only lots with a daily limit are counted; a limit of 0 means there is nothing to count.
    if (lot.DailyBuyLimit > 0)
        _limits.TryAddLimitedLotBought(lot.LotId);
    _rewardClaimer.ClaimAndShow(lot.Rewards, services::SaveReason::PurchaseLot);
    _lotGroups->UpdateGroup(lot.GroupId);
}

Task<> PrimaryBankPagePresenter::BuyDailyLot(DailyLotData lot) {
    // Copied before the payment, so the player gets the rewards that were generated at the time of
    // the tap.
    const data::RewardList rewards = _dailyLots.GeneratedLots().at(lot.Id);
    if (!co_await Pay(lot.Id, lot.Price) || !_dailyLots.IsOnSale(lot.Id))
        co_return;
    _dailyLots.SetBought(lot.Id);
    _rewardClaimer.ClaimAndShow(rewards, services::SaveReason::PurchaseLot);
    _dailyPanel->UpdateBoughtLot(lot.Id);
}

Task<bool> PrimaryBankPagePresenter::Pay(std::string lotId, data::PriceData price) {
    // The exchange sets the flag and reads its old value at once. A second call sees true and
    // leaves with false, without clearing the flag that belongs to the first.
    if (std::exchange(_isPaying, true))
        co_return false;
    try {
        const bool isPaid = co_await _purchaseService.Purchase(std::move(lotId), std::move(price));
        _isPaying = false;
        co_return isPaid;
    } catch (const std::exception&) {
        // Cleared on failure too, or the page would refuse later purchases and stop following the
        // game day.
        _isPaying = false;
        throw;
    }
}

} // namespace meta
