/*
 * Shows the day's set of lots in its panel and lets the player draw a new set by watching an
 * advert. SetupLots takes the set from DailyLotsService, builds a view for each lot that has a
 * visual and keeps it by lot id, so that a purchase can update one view in place. Clicks go to the
 * buy callback while the lot is on sale, and otherwise end in a message.
 */
#include "meta/shop/lots/DailyLotsCollection.h"

#include "data/localization/LocalizationService.h"
#include "meta/shop/lots/DailyLotsService.h"
#include "services/ads/IAdsService.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/fly/FlyTextService.h"
#include "ui/widgets/AutoGrid.h"
#include "ui/widgets/TimerWidget.h"

namespace meta {

REGISTER_COMPONENT(DailyGroupItem)

SceneObject& DailyGroupItem::LotsContainer() const {
    return _grid->Container();
}

void DailyGroupItem::SetEndTime(TimeSpan timeLeft) {
    _timer->SetEndTime(timeLeft);
}

void DailyGroupItem::UpdateGridElements() {
    _grid->SetElementsPerLine(_lotsPerLine);
}

DailyLotsCollectionPresenter::DailyLotsCollectionPresenter(DailyGroupItem& panel, BuyCallback onBuy,
                                                           DailyLotsService& dailyLots, SmallLotViewBuilder& builder,
                                                           services::IAdsService& ads)
    : _panel(panel), _onBuy(std::move(onBuy)), _dailyLots(dailyLots), _builder(builder), _ads(ads) {
    panel.RefreshButton->SetClickAction([this] { Launch(OnRefreshClicked()); });
}

void DailyLotsCollectionPresenter::SetupLots() {
    // Gives the earlier views back first, so that a repeated setup does not leave two sets in the
    // panel.
    Dispose();
    // The map is a temporary that lives as long as the loop. The click handler therefore captures
    // just the presenter and reads the lot's id from the clicked view.
    for (const auto& [lotId, rewards] : _dailyLots.GeneratedLots()) {
        const DailyLotData& lot = _dailyLots.LotDatas().at(lotId);
        if (!lot.Visual)
            continue;
        SmallLotView& view = _builder.CreatePrefab(_panel->LotsContainer(), lot.Visual->Prefab);
        view.Init({lotId, lot.Price, lot.Visual->Prefab}, [this](BaseLotView& clicked) { OnLotClicked(clicked); });
        _lotViews.Add(lotId, view);
        // There is a first reward, because the service makes an entry for a lot only when it has a
        // reward to put in it.
        view.SetupRewardQuantity(rewards.front());
        SetupLotState(view, lot, rewards.front());
    }
    _panel->UpdateGridElements();
    UpdateTimers();
}

void DailyLotsCollectionPresenter::UpdateTimers() {
    _panel->RefreshButton->SetLocked(!CanRefreshForAd());
    _panel->SetEndTime(_dailyLots.NewDayRefreshRemainTime());
}

void DailyLotsCollectionPresenter::RefreshOnNewGameDay() {
    _dailyLots.RefreshRewardsOnNewGameDay();
    SetupLots();
}

void DailyLotsCollectionPresenter::UpdateBoughtLot(const std::string& lotId) {
    // A lot without a view, such as one with no visual, is passed over. The reward is a reference
    // into a temporary map, which lasts until this call returns and must not be kept longer.
    if (const Ref<SmallLotView> view = _lotViews.GetOr(lotId))
        SetupLotState(*view, _dailyLots.LotDatas().at(lotId), _dailyLots.GeneratedLots().at(lotId).front());
}

void DailyLotsCollectionPresenter::Dispose() {
    // The map is emptied before the views are released, so a second call finds nothing to release.
    for (const auto& [lotId, view] : std::exchange(_lotViews, {}))
        _builder.Release(*view);
}

void DailyLotsCollectionPresenter::SetupLotState(SmallLotView& view, const DailyLotData& lot,
                                                 const data::RewardData& reward) const {
    const bool isBought = _dailyLots.IsBought(lot.Id);
    const bool isFree = _dailyLots.IsFreeLot(lot.Id);
    _builder.SetupReward(view, reward, lot.Visual.value());
    view.SetClaimed(isBought);
    view.SetPimpActive(isFree && !isBought);
    if (isBought)
        view.SetClaimedText(isFree ? "#lot_claimed" : "#lot_purchased");
}

void DailyLotsCollectionPresenter::OnLotClicked(BaseLotView& view) const {
    const std::string& lotId = view.Data().LotId;
    // Checked before the purchase starts, since a view can still be clicked after its lot was
    // bought.
    if (_dailyLots.IsOnSale(lotId))
        _onBuy(_dailyLots.LotDatas().at(lotId), view);
    else
        ui::FlyTextService::Create(*view.FlyTextContainer, "#lot_already_purchased");
}

bool DailyLotsCollectionPresenter::CanRefreshForAd() const {
    return _dailyLots.CanManualRefresh() && _ads.IsAdsLoaded();
}

Task<> DailyLotsCollectionPresenter::OnRefreshClicked() {
    if (!CanRefreshForAd()) {
        SceneObject& button = _panel->RefreshButton->Object();
        // The advert is asked about first, so when none is loaded the player is told that, even if
        // the cooldown is running too.
        if (_ads.IsAdsLoaded())
            ShowRefreshRemainTime(button, _dailyLots.ManualRefreshRemainTime());
        else
            ui::FlyTextService::Create(button, "#ads_unavailable");
        co_return;
    }

    const bool isWatched = co_await _ads.CheckBoughtOrShowRewardedAd(services::AdRewardType::RefreshDailyLots);
    // The cooldown is checked again because time passes during the advert. If two clicks were both
    // waiting, the first to finish starts the cooldown and the second draws nothing.
    if (isWatched && _dailyLots.CanManualRefresh()) {
        _dailyLots.ManualRefreshRewards();
        SetupLots();
    }
}

void ShowRefreshRemainTime(SceneObject& anchor, TimeSpan timeLeft) {
    const std::string time = data::LocalizationService::GetTimeSpanString(timeLeft);
    ui::FlyTextService::Create(anchor, data::LocalizationService::Localize("#refresh_remain_time", time));
}

} // namespace meta
