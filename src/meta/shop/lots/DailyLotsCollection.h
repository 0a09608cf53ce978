#pragma once

#include "meta/shop/lots/LotViews.h"

namespace services {
class IAdsService;
}

namespace ui {
class AutoGrid;
class TimerWidget;
} // namespace ui

namespace meta {

class DailyLotsService;

/// The panel of the day's lots.
class DailyGroupItem final : public Component {
public:
    static constexpr bool NeedsRect = true;

    SceneObject& LotsContainer() const;
    void SetEndTime(TimeSpan timeLeft);
    void UpdateGridElements();

    Ref<ui::ButtonDefault> RefreshButton;

private:
    Ref<ui::TimerWidget> _timer;
    Ref<ui::AutoGrid> _grid;
    int _lotsPerLine = 3;

    FIELDS(RefreshButton, _timer, _grid, _lotsPerLine)
};

/// Fills the panel with the day's set, and draws a new one for an advert.
class DailyLotsCollectionPresenter final : public Owner {
public:
    using BuyCallback = std::function<void(const DailyLotData&, BaseLotView&)>;

    INJECT(DailyLotsCollectionPresenter(DailyGroupItem& panel, BuyCallback onBuy, DailyLotsService& dailyLots,
                                        SmallLotViewBuilder& builder, services::IAdsService& ads));

    void SetupLots();
    void UpdateTimers();
    void RefreshOnNewGameDay();
    void UpdateBoughtLot(const std::string& lotId);
    void Dispose();

private:
    void SetupLotState(SmallLotView& view, const DailyLotData& lot, const data::RewardData& reward) const;
    void OnLotClicked(BaseLotView& view) const;
    bool CanRefreshForAd() const;
    Task<> OnRefreshClicked();

    Ref<DailyGroupItem> _panel;
    BuyCallback _onBuy;
    DailyLotsService& _dailyLots;
    SmallLotViewBuilder& _builder;
    services::IAdsService& _ads;
    OrderedMap<std::string, Ref<SmallLotView>> _lotViews;
};

/// Tells, over a lot or a button, how long it is until it can be used again.
void ShowRefreshRemainTime(SceneObject& anchor, TimeSpan timeLeft);

} // namespace meta
