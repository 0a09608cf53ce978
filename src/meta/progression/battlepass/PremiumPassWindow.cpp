/*
 * Offers the premium pass and carries a purchase through. ShowAndBuy picks the offer, fills and
 * shows the window, then waits on _buyResultTask; a click on the price starts Buy, which pays,
 * upgrades the pass, hands over the rest of the offer and settles that wait with true. Closing the
 * window settles nothing, so an unanswered call ends with false at the start of the next one.
 */
#include "meta/progression/battlepass/PremiumPassWindow.h"

#include "data/localization/LocalizationService.h"
#include "data/rewards/RewardClaimer.h"
#include "data/text/TagUtils.h"
#include "meta/progression/battlepass/IBattlePassService.h"
#include "meta/progression/premium/ActivateWindows.h"
#include "meta/shop/offers/OfferGroupsService.h"
#include "meta/shop/purchases/PurchaseService.h"
#include "ui/popups/PushWindowQueue.h"

namespace meta {

REGISTER_COMPONENT(PremiumPassWindow)

void PremiumPassWindow::Init(IPremiumPassWindowEventReceiver& receiver) {
    for (const auto& button : _backButtons)
        button->SetClickAction([&receiver] { receiver.Hide(); });
    _buyPremiumButton->SetClickAction([&receiver] { receiver.OnBuyPremiumClicked(); });
}

void PremiumPassWindow::SetSeason(int levels, TimeSpan timeLeft) {
    _passInfoFirstLineText->SetParameter(levels).Localize("#premium_pass_first_line");
    _passInfoSecondLineText->Localize("#premium_pass_second_line");
    _bpLeftTime->SetText(data::LocalizationService::GetTimeSpanString(std::max(timeLeft, TimeSpan())));
}

// ShowAndBuy passes the premium rewards of the whole ladder here, not the contents of the offer.
void PremiumPassWindow::SetOffer(const OfferLotData& offer, const data::RewardList& rewards) {
    _buyPremiumButton->Price().Setup(offer.Price, offer.LotId);
    ui::SetupRewardItems(_rewardItems, rewards, 1);
}

PremiumPassWindowPresenter::PremiumPassWindowPresenter(OfferGroupsService& offerGroups, PurchaseService& purchases,
                                                       IBattlePassService& battlePass,
                                                       IPremiumPassActivateWindowService& activateWindow,
                                                       data::RewardClaimer& rewardClaimer)
    : _offerGroupsService(offerGroups),
      _purchaseService(purchases),
      _battlePassService(battlePass),
      _premiumPassActivateWindowService(activateWindow),
      _rewardClaimer(rewardClaimer) {}

ui::PushWindowDto PremiumPassWindowPresenter::CreatePushWindowDto() {
    // A pass bought for an ended season would be gone as soon as its window was opened.
    const auto canPush = [this] { return !_battlePassService.HasPremium() && !_battlePassService.SeasonEnded(); };
    // The check runs when it is called, not when the entry is made, so it sees the pass and season
    // of that moment.
    return {"PremiumPassWindow", canPush, [this] { Launch(ShowAndBuy()); }};
}

// Finds the offer in ShowAndBuy, and in ClaimRestOfOffer tells the pass from the other rewards.
data::RewardData PremiumPassWindowPresenter::BpPremiumReward() const {
    return {1, data::CustomReward{data::CustomRewardType::BpPremium}};
}

Task<bool> PremiumPassWindowPresenter::ShowAndBuy() {
    // A fresh source takes the member's place before the old one is answered, so a caller that
    // resumes at once cannot disturb the new wait.
    std::exchange(_buyResultTask, {}).TrySetResult(false);
    if (_battlePassService.HasPremium())
        co_return false;

    _activeBpPremiumOffer = _offerGroupsService.TryGetActiveOfferWithReward(BpPremiumReward());
    if (!_activeBpPremiumOffer) {
        Log::Error("{0} Can't find active offer with premium reward", data::TagUtils::GD);
        co_return false;
    }
    Window().SetSeason(_battlePassService.SeasonLevels(), _battlePassService.TimeToNextSeason());
    Window().SetOffer(*_activeBpPremiumOffer, _battlePassService.GetAllPremiumRewards());
    Launch(Window().Show());
    co_return co_await _buyResultTask.Wait();
}

Task<> PremiumPassWindowPresenter::Buy() {
    // A local copy, since another ShowAndBuy may change the member while the purchase is awaited.
    const OfferLotData* offer = _activeBpPremiumOffer;
    // Checked again because the window may have stood open while the pass was gained or the offer
    // ended.
    if (!offer || _battlePassService.HasPremium() || !_offerGroupsService.IsOfferOnSale(offer->LotId)) {
        Hide();
        co_return;
    }
    // Taken first: paying updates the groups, and a new period would draw other rewards than those on sale.
    const data::RewardList rewards = _offerGroupsService.GetOfferRewards(*offer);
    // A failed purchase leaves the window open and the caller waiting, so another try is possible.
    if (!co_await _purchaseService.Purchase(offer->LotId, offer->Price))
        co_return;

    _premiumPassActivateWindowService.Show();
    _battlePassService.UpgradeBp();
    ClaimRestOfOffer(*offer, rewards);
    _offerGroupsService.TryBuyTransition(_offerGroupsService.GetGroupByOfferId(offer->LotId), offer->LotId);
    // Answered after the upgrade, so that the waiting pass window redraws with the premium line
    // open.
    _buyResultTask.TrySetResult(true);
    Hide();
}

void PremiumPassWindowPresenter::ClaimRestOfOffer(const OfferLotData& offer, const data::RewardList& rewards) {
    data::RewardList rest;
    for (const data::RewardData& reward : rewards) {
        if (!reward.IsSameSignature(BpPremiumReward()))
            rest.push_back(reward);
    }
    // An offer that holds just the pass leaves nothing to hand over, but the reset below still
    // runs.
    if (!rest.empty())
        _rewardClaimer.ClaimAndShow(rest, services::SaveReason::PurchaseLot);
    _offerGroupsService.TryResetGeneratedRewards(offer);
}

} // namespace meta
