/*
 * Runs the offer window from opening to closing. `Show` builds a view for the offer and starts a
 * timer; after that a tick, a close click or a purchase leads to `Hide`, the one place that ends
 * the display. `_view` marks the open state: `Hide` empties it before it waits, and ticks and
 * clicks that come later find it empty. The closing callback is told whether the offer was bought.
 */
#include "meta/shop/offers/OfferWindow.h"

#include "data/prefabs/PrefabFactory.h"
#include "data/rewards/RewardClaimer.h"
#include "data/rewards/RewardUtils.h"
#include "meta/collection/units/UnitInfoDataService.h"
#include "meta/shop/offers/OfferGroupsService.h"
#include "meta/shop/offers/OfferView.h"
#include "meta/shop/promotions/TimeUtils.h"
#include "meta/shop/purchases/PurchaseService.h"
#include "services/timers/TimersUpdateService.h"
#include "ui/buttons/ButtonDefault.h"

namespace meta {

REGISTER_COMPONENT(OfferWindow)

namespace {

constexpr std::string_view ExpiresKey = "#offer_expires_in_time";

} // namespace

void OfferWindow::Init(IOfferWindowEventReceiver& receiver) {
    _fadeButton->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
}

OfferWindowPresenter::OfferWindowPresenter(data::IPrefabFactory& prefabFactory, OfferGroupsService& groups,
                                           UnitInfoDataService& unitInfo, PurchaseService& purchaseService,
                                           services::TimersUpdateService& timers, data::RewardClaimer& rewardClaimer)
    : _prefabFactory(prefabFactory),
      _groups(groups),
      _unitInfo(unitInfo),
      _purchaseService(purchaseService),
      _timers(timers),
      _rewardClaimer(rewardClaimer) {}

// An offer that is not on sale is refused at once with `false`, and a window that is already open
// stays as it is.
void OfferWindowPresenter::Show(const OfferLotData& offer, ClosingCallback onClosing) {
    if (!_groups.IsOfferOnSale(offer.LotId)) {
        if (onClosing)
            onClosing(false);
        return;
    }

    // An offer may be open already, under the window from which this one was reached.
    if (const ClosingCallback replaced = std::exchange(_onClosing, std::move(onClosing)))
        replaced(false);
    BuildView(offer);
    _timer = _timers.RegisterForShortUpdate(*this, [this](TimeSpan) { OnTimerUpdated(); });
    Launch(Window().Show());
}

void OfferWindowPresenter::BuildView(const OfferLotData& offer) {
    SceneObject& container = *Window().ContentContainer;
    // Clears the view of an offer that this one replaces, or one whose window is still hiding.
    container.DestroyChildren();
    _view = _prefabFactory.Create(&container, OfferViewsFolder, offer.ViewName).RequireComponent<OfferView>();

    _view->Init(offer, [this](OfferView& view) { Launch(Buy(&view.Data())); });
    _view->SetCloseClickAction([this] { OnCloseClicked(); });
    _view->ResetVisual();
    _view->SetupTexts(offer.Visual.TitleLoc, offer.Visual.ViewDescr);
    _view->SetupExtraVisual(offer.Visual.BgArt, offer.Visual.PimpText);
    // With 3 days left the timer is shown; with 100 it is hidden, since the limit is 99.
    _view->SetTimerActive(TimeLeft(offer) < TimeUtils::MaxShowTimer);
    _view->SetEndTime(TimeLeft(offer), ExpiresKey);
    SetupRewards(offer);
}

// The unit card needs both a unit among the rewards and a view that has a card; otherwise all
// rewards go to the square items. Beside the card only the first resource is shown, as the bonus:
// a unit with 500 of one resource and then 20 of another shows the unit and the 500.
void OfferWindowPresenter::SetupRewards(const OfferLotData& offer) {
    const data::RewardList rewards = _groups.GetOfferRewards(offer);
    const data::RewardData* unit = data::RewardUtils::FindUnitReward(rewards);
    if (!unit || !_view->HasUnitInfoCard()) {
        _view->SetupSquareRewards(rewards);
        return;
    }

    _view->SetupUnitCard(_unitInfo.ToUnitInfoData(*unit), *unit);
    const auto bonus = std::ranges::find(rewards, data::RewardType::Resource, &data::RewardData::Type);
    if (bonus != rewards.end())
        _view->SetupBonus(*bonus);
}

TimeSpan OfferWindowPresenter::TimeLeft(const OfferLotData& offer) const {
    return _groups.GetGroupEndTime(_groups.GetGroupByOfferId(offer.LotId));
}

void OfferWindowPresenter::OnTimerUpdated() {
    // A tick may still owe this call after an earlier call of the same tick closed the offer.
    if (!_view)
        return;
    const OfferLotData& offer = _view->Data();
    _view->SetEndTime(TimeLeft(offer), ExpiresKey);
    if (!_groups.IsOfferOnSale(offer.LotId))
        CloseEndedOffer();
}

void OfferWindowPresenter::CloseEndedOffer() {
    Launch(Hide(false));
    _groups.UpdateActualGroups();
}

Task<> OfferWindowPresenter::Buy(const OfferLotData* offer) {
    // The view stays on screen while the window hides, so a click can arrive when `_view` is
    // already empty. `Hide` then returns at once and only the groups are updated.
    if (!_view || !_groups.IsOfferOnSale(offer->LotId)) {
        CloseEndedOffer();
        co_return;
    }

    // Taken first: paying updates the groups, and a new period would draw other rewards than those on show.
    const data::RewardList rewards = _groups.GetOfferRewards(*offer);
    // If the purchase does not succeed, the window stays open and nothing is claimed.
    if (co_await _purchaseService.Purchase(offer->LotId, offer->Price)) {
        ProcessSuccessfulPurchase(*offer, rewards);
        co_await Hide(true);
    }
}

// Claims the list taken before payment and only then resets the generated rewards. The group is
// asked to move on only if this offer is sold out, so an offer with purchases left stays.
void OfferWindowPresenter::ProcessSuccessfulPurchase(const OfferLotData& offer, const data::RewardList& rewards) {
    _rewardClaimer.ClaimAndShow(rewards, services::SaveReason::PurchaseLot);
    _groups.TryResetGeneratedRewards(offer);

    const std::string& groupId = _groups.GetGroupByOfferId(offer.LotId);
    if (_groups.IsOfferSoldOut(groupId, offer.LotId))
        _groups.TryBuyTransition(groupId, offer.LotId);
}

Task<> OfferWindowPresenter::Hide(bool isOfferBought) {
    // Emptying `_view` first makes a second call return at the test below, so the callback runs
    // once even if a close click and a tick coincide.
    const Ref<OfferView> view = std::exchange(_view, {});
    if (!view)
        co_return;

    _timer.Reset();
    if (const ClosingCallback onClosing = std::exchange(_onClosing, {}))
        onClosing(isOfferBought);
    co_await Window().Hide();
    // Tested again after the wait, because `BuildView` may have destroyed this view meanwhile when
    // it cleared the container for a new offer.
    if (view)
        _prefabFactory.Destroy(*view);
}

} // namespace meta
