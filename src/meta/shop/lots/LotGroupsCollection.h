#pragma once

#include "data/prefabs/DefaultPrefabAttribute.h"
#include "engine/canvas/ScrollView.h"
#include "meta/shop/lots/LotViews.h"

namespace services {
class ISaveLoadService;
}

namespace ui {
class AutoGrid;
class TimerWidget;
} // namespace ui

namespace meta {

class BankLotsService;
class PromoActionService;

/// One shelf of the bank: its title, its lots and the promotion that runs on them.
class LotGroupItem final : public Component {
public:
    static constexpr bool NeedsRect = true;
    static constexpr data::DefaultPrefabAttribute DefaultPrefab{"Prefabs/LotGroupItem"};

    void Init(const BankLotGroupData& group);
    const BankLotGroupData& Data() const { return _data; }
    SceneObject& LotsContainer() const;

    void SetDescr(std::string key);
    void SetEndTime(TimeSpan timeLeft);
    /// Counts down to zero.
    void UpdateTimer(TimeSpan delta);
    void SetActive(bool isActive) { Object().SetActive(isActive); }
    void UpdateGridElements();

    std::vector<Ref<SmallLotView>> LotViews;

private:
    Ref<data::TextWrapper> _title;
    Ref<ui::ImageWrapper> _titleBg;
    Ref<SceneObject> _descrContainer;
    Ref<data::TextWrapper> _descr;
    Ref<ui::TimerWidget> _timer;
    Ref<ui::AutoGrid> _grid;

    BankLotGroupData _data;
    TimeSpan _timeLeft;

    FIELDS(_title, _titleBg, _descrContainer, _descr, _timer, _grid)
};

/// Fills the primary page's list with the open groups, putting promoted lots in the place of their base lots.
class LotGroupsCollectionPresenter final : public Owner {
public:
    using BuyCallback = std::function<void(const BankLotData&, BaseLotView&)>;

    INJECT(LotGroupsCollectionPresenter(data::IPrefabFactory& prefabFactory, PromoActionService& promoActions,
                                        BankLotGroupsConfig& groups, BankLotsConfig& lots,
                                        services::ISaveLoadService& saves, BankLotsService& limits,
                                        SmallLotViewBuilder& builder, ScrollView& scrollView, BuyCallback onBuy));

    /// `filter` names the groups to show; an empty one stands for all.
    void Setup(std::vector<std::string> filter, std::optional<std::string> groupToFocus);
    /// Builds the group's lots anew.
    void UpdateGroup(const std::string& groupId);
    void RefreshOnNewGameDay();
    void UpdateTimers(TimeSpan delta);
    void Dispose();

private:
    using Lots = std::vector<const BankLotData*>;

    void SetupGroupLots(LotGroupItem& item);
    Lots FilterLotsToShow(const Lots& lots) const;
    bool ShouldReplaceBaseLot(const BankLotData& lot) const;
    void AddLotView(LotGroupItem& item, const BankLotData& lot);
    void SetupPromotion(LotGroupItem& item, const Lots& lots) const;
    void ReleaseLots(LotGroupItem& item);
    Task<> FocusAfterLayout(std::string groupId);

    data::IPrefabFactory& _prefabFactory;
    PromoActionService& _promoActions;
    BankLotGroupsConfig& _groups;
    BankLotsConfig& _lots;
    services::ISaveLoadService& _saves;
    BankLotsService& _limits;
    SmallLotViewBuilder& _builder;
    Ref<ScrollView> _scrollView;
    BuyCallback _onBuy;
    OrderedMap<std::string, Ref<LotGroupItem>> _items;
    std::vector<std::string> _filter;
    std::optional<std::string> _groupToFocus;
};

} // namespace meta
