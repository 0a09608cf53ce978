/*
 * Fills a scroll list with the lots of the current offer groups and sends a tapped lot either to
 * the premium pass or to the offer's own window. The list rebuilds itself when the groups change,
 * when a bought offer is sold out and when the page is shown. Timer ticks count the groups down
 * and ask for fresh ones. Once a purchase leaves nothing to show, the page tells the bank, which
 * moves to another page.
 */
#include "meta/shop/bank/OffersBankPage.h"

#include "data/prefabs/PrefabFactory.h"
#include "data/rewards/RewardUtils.h"
#include "engine/canvas/Layout.h"
#include "framework/di/DiWrapper.h"
#include "meta/collection/units/UnitInfoDataService.h"
#include "meta/progression/battlepass/IBattlePassService.h"
#include "meta/progression/battlepass/IBattlePassWindowService.h"
#include "meta/progression/battlepass/IPremiumPassWindowService.h"
#include "meta/shop/lots/LotViews.h"
#include "meta/shop/offers/IOfferWindowService.h"
#include "meta/shop/offers/OfferGroupsService.h"
#include "meta/shop/offers/OfferView.h"
#include "meta/shop/promotions/TimeUtils.h"
#include "ui/animation/AnimatorWrapper.h"

namespace meta {

REGISTER_COMPONENT(OffersBankPage)

namespace {

// The longest the list goes between two requests for fresh groups while ticks arrive. A group that
// runs out brings the request forward.
constexpr TimeSpan GroupsRefreshInterval{30 * TimeSpan::TicksPerSecond};

} // namespace

OfferGroupsCollectionPresenter::OfferGroupsCollectionPresenter(data::IPrefabFactory& prefabFactory,
                                                               OfferGroupsService& groups,
                                                               UnitInfoDataService& unitInfo, ScrollView& scrollView,
                                                               BuyCallback onBuy)
    : _prefabFactory(prefabFactory),
      _groups(groups),
      _unitInfo(unitInfo),
      _scrollView(scrollView),
      _onBuy(std::move(onBuy)) {}

void OfferGroupsCollectionPresenter::ShowGroups(const std::vector<std::string>& groupsToShow,
                                                const std::optional<std::string>& groupToFocus) {
    SetupItems(groupsToShow);
    _scrollView->SetOffset(0);
    if (const auto lot = std::ranges::find(_shownLots, groupToFocus.value_or(""), &ShownLot::GroupId);
        lot != _shownLots.end()) {
        // The position is a share of the content's size, so the layout has to take in the new
        // items first. The first lot gives 1, and with four lots the one at index 1 gives 1 - 1/4
        // = 0.75.
        RebuildLayout(_scrollView->Object());
        _scrollView->SetNormalizedPosition(1 - static_cast<float>(lot - _shownLots.begin()) /
                                                   static_cast<float>(_shownLots.size()));
    }
    // Subscribed after the list is built, so on a first show an update set off by the build does
    // not build it a second time.
    _groupsChanged = _groups.GroupsChanged.Subscribe([this] { SetupItems(); });
}

void OfferGroupsCollectionPresenter::UpdateTimers(TimeSpan delta) {
    // Only noted inside the loop. Updating the groups can rebuild the shown lots, which would
    // break the iteration over them.
    bool hasGroupEnded = false;
    for (const ShownLot& lot : _shownLots) {
        const TimeSpan timeLeft = _groups.GetGroupEndTime(lot.GroupId);
        lot.View->SetEndTime(timeLeft);
        hasGroupEnded = hasGroupEnded || timeLeft <= TimeSpan();
    }

    _timeToGroupsRefresh -= delta;
    if (hasGroupEnded || _timeToGroupsRefresh <= TimeSpan()) {
        // Reset before the update, so the next request is a full interval away even if the groups
        // turn out unchanged.
        _timeToGroupsRefresh = GroupsRefreshInterval;
        _groups.UpdateActualGroups();
    }
}

// Rebuilds the whole list, but only for a sold out offer; one that can still be bought keeps its
// view.
void OfferGroupsCollectionPresenter::UpdateLot(const std::string& lotId) {
    // The offer's window has already moved its group on.
    if (_groups.IsOfferSoldOut(_groups.GetGroupByOfferId(lotId), lotId))
        SetupItems();
}

bool OfferGroupsCollectionPresenter::HasAnyLotToShow() const {
    return _groups.HasAnyLotToShow();
}

void OfferGroupsCollectionPresenter::Dispose() {
    ReleaseItems();
    _groupsChanged.Reset();
}

void OfferGroupsCollectionPresenter::SetupItems(const std::vector<std::string>& groupsToShow) {
    // Asking may update the groups and so build the list, which must not be built on top of.
    const std::vector<const OfferGroupData*> groups = _groups.GetOfferGroups(groupsToShow);
    ReleaseItems();

    for (const OfferGroupData* group : groups) {
        const TimeSpan timeLeft = _groups.GetGroupEndTime(group->Id);
        for (const OfferLotData* offer : _groups.TryGetLotsToShow(*group)) {
            auto& view = _prefabFactory.Get(&_scrollView->Content(), BankLotsFolder, offer->LotPrefabName)
                             .RequireComponent<OfferLotView>();
            SetupLotView(view, *offer);
            view.SetTimerActive(timeLeft < TimeUtils::MaxShowTimer);
            view.SetEndTime(timeLeft);
            // One entry for each lot, so a group with three lots appears three times under the
            // same id. Focusing on a group finds the first of them.
            _shownLots.push_back({group->Id, view});
        }
    }
    _timeToGroupsRefresh = GroupsRefreshInterval;
}

void OfferGroupsCollectionPresenter::SetupLotView(OfferLotView& view, const OfferLotData& offer) {
    view.Init(offer, [this](OfferLotView& clicked) { _onBuy(clicked.Data()); });
    view.Object().SetName(offer.LotId);

    const data::RewardList rewards = _groups.GetOfferRewards(offer);
    // A unit among the rewards gets its own card if the prefab has room for one. In every other
    // case the plain reward squares are used, and only when the offer's visuals ask for them.
    const data::RewardData* unit = data::RewardUtils::FindUnitReward(rewards);
    if (unit && view.HasUnitInfoCard())
        view.SetupUnitCard(_unitInfo.ToUnitInfoData(*unit), *unit);
    else if (offer.Visual.IsShowRewards)
        view.SetupSquareRewards(rewards);
}

void OfferGroupsCollectionPresenter::ReleaseItems() {
    // The list is emptied before the views go back. Each is released under the prefab name it was
    // taken by, read from the offer data it still carries.
    for (const ShownLot& lot : std::exchange(_shownLots, {}))
        _prefabFactory.Release(lot.View->Object(), lot.View->Data().LotPrefabName);
}

OffersBankPagePresenter::OffersBankPagePresenter(OffersBankPage& page, Action onAllOffersSold,
                                                 PurchaseService& purchaseService, data::RewardClaimer& rewardClaimer,
                                                 IPremiumPassWindowService& premiumPassWindow,
                                                 IOfferWindowService& offerWindow, IBattlePassService& battlePass,
                                                 IBattlePassWindowService& battlePassWindow)
    : BankPagePresenter(page, purchaseService, rewardClaimer),
      _onAllOffersSold(std::move(onAllOffersSold)),
      _premiumPassWindow(premiumPassWindow),
      _offerWindow(offerWindow),
      _battlePass(battlePass),
      _battlePassWindow(battlePassWindow) {
    const OfferGroupsCollectionPresenter::BuyCallback onBuy = [this](const OfferLotData& offer) {
        OnLotClicked(offer);
    };
    _list = DiWrapper::Create<OfferGroupsCollectionPresenter>(*page.ScrollRect, onBuy);
}

Task<> OffersBankPagePresenter::Show(const std::optional<std::string>& groupToFocus) {
    // The list is filled before the show animation starts. The focus group is not handed to it, so
    // it opens at the top.
    _list->ShowGroups();
    return BankPagePresenter::Show(groupToFocus);
}

void OffersBankPagePresenter::OnLotClicked(const OfferLotData& offer) {
    // The pass is recognised by what the offer pays, not by its id, and is then sold through the
    // pass's own window.
    if (data::RewardUtils::HasSameSignature(offer.Rewards, _premiumPassWindow.BpPremiumReward())) {
        OnPassClicked();
        return;
    }
    // The window answers later, when this presenter may be gone, so the callback checks its
    // reference before using it.
    _offerWindow.Show(offer, [self = Ref<OffersBankPagePresenter>(*this), &offer](bool isBought) {
        if (self && isBought)
            self->OnOfferBought(offer);
    });
}

void OffersBankPagePresenter::OnPassClicked() {
    // A pass bought for an ended season would be lost with it. The ladder's window starts the next, and sells that.
    if (_battlePass.SeasonEnded())
        _battlePassWindow.Show();
    else
        Launch(_premiumPassWindow.ShowAndBuy());
}

void OffersBankPagePresenter::OnOfferBought(const OfferLotData& offer) {
    // The list drops the sold out lot first, and then the page checks whether there is still a
    // reason to stay open.
    _list->UpdateLot(offer.LotId);
    if (!CanBeShown())
        _onAllOffersSold();
}

} // namespace meta
