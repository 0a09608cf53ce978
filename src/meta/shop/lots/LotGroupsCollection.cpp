/*
 * Builds the shelves of the bank: a group item for each unlocked group that passes the filter,
 * filled with its lots. For a group, the lots are gathered from the table, promotional lots take
 * the place of their base lots, views are created, and the most important running promotion
 * supplies the description and timer. The items are kept by group id, so a single group can be
 * rebuilt after a purchase, while Setup replaces them all. Views and items come from the builder
 * and the prefab factory and have to be given back to them.
 */
#include "meta/shop/lots/LotGroupsCollection.h"

#include "data/localization/TextWrapper.h"
#include "data/prefabs/PrefabFactory.h"
#include "data/text/TagUtils.h"
#include "meta/shop/lots/BankLotsService.h"
#include "meta/shop/promotions/PromoActionService.h"
#include "meta/shop/promotions/TimeUtils.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"
#include "ui/widgets/AutoGrid.h"
#include "ui/widgets/ImageWrapper.h"
#include "ui/widgets/TimerWidget.h"

namespace meta {

REGISTER_COMPONENT(LotGroupItem)

void LotGroupItem::Init(const BankLotGroupData& group) {
    // A copy is kept because Setup passes an element of a local vector, which is gone once Setup
    // returns.
    _data = group;
    Object().SetName("Group_" + group.GroupId);
    _title->Localize("#lot_group_" + group.GroupId + "_title");
    // The value must be present: Setup skips groups without a visual before it gets here.
    _titleBg->Load(BankSpritesFolder + group.Visual.value().TitleBg);
    // The description and timer start hidden and are turned on only if a promotion is found. Zero
    // time left also tells UpdateTimer that there is nothing to count.
    _descrContainer->SetActive(false);
    _timer->SetActive(false);
    _timeLeft = {};
}

SceneObject& LotGroupItem::LotsContainer() const {
    return _grid->Container();
}

void LotGroupItem::SetDescr(std::string key) {
    _descrContainer->SetActive(true);
    _descr->Localize(std::move(key));
}

void LotGroupItem::SetEndTime(TimeSpan timeLeft) {
    _timeLeft = timeLeft;
    _timer->SetActive(true);
    _timer->SetEndTime(timeLeft);
}

void LotGroupItem::UpdateTimer(TimeSpan delta) {
    // Stops once the time is used up. With 1 second left and a delta of 1.5, the timer is set to
    // -0.5 once and then left alone. A group without a timer stays at zero, so this cannot switch
    // one on.
    if (_timeLeft > TimeSpan())
        SetEndTime(_timeLeft - delta);
}

void LotGroupItem::UpdateGridElements() {
    _grid->SetElementsPerLine(_data.LotsPerLine);
}

LotGroupsCollectionPresenter::LotGroupsCollectionPresenter(data::IPrefabFactory& prefabFactory,
                                                           PromoActionService& promoActions,
                                                           BankLotGroupsConfig& groups, BankLotsConfig& lots,
                                                           services::ISaveLoadService& saves, BankLotsService& limits,
                                                           SmallLotViewBuilder& builder, ScrollView& scrollView,
                                                           BuyCallback onBuy)
    : _prefabFactory(prefabFactory),
      _promoActions(promoActions),
      _groups(groups),
      _lots(lots),
      _saves(saves),
      _limits(limits),
      _builder(builder),
      _scrollView(scrollView),
      _onBuy(std::move(onBuy)) {}

void LotGroupsCollectionPresenter::Setup(std::vector<std::string> filter, std::optional<std::string> groupToFocus) {
    _filter = std::move(filter);
    _groupToFocus = std::move(groupToFocus);
    // The promotions must be up to date before the lots are chosen, since both the replacement of
    // base lots and the group's description depend on which are active.
    _promoActions.CheckActionsRefresh();
    Dispose();

    std::vector<BankLotGroupData> groups = _groups.Data().Values();
    // Sorts a copy from high to low and keeps the table's order among equals: priorities 1, 5, 5
    // become 5, 5, 1, with the two fives in their old order.
    std::ranges::stable_sort(groups, std::greater(), &BankLotGroupData::SortPriority);
    for (const BankLotGroupData& group : groups) {
        // An empty filter lets every group through.
        const bool isWanted = _filter.empty() || std::ranges::find(_filter, group.GroupId) != _filter.end();
        if (!isWanted || group.Unlock->IsLocked() || !group.Visual)
            continue;
        LotGroupItem& item = _prefabFactory.Get<LotGroupItem>(&_scrollView->Content());
        _items.Add(group.GroupId, item);
        item.Init(group);
        SetupGroupLots(item);
    }

    if (_groupToFocus)
        Launch(FocusAfterLayout(*_groupToFocus));
}

void LotGroupsCollectionPresenter::UpdateGroup(const std::string& groupId) {
    _promoActions.CheckActionsRefresh();
    const Ref<LotGroupItem> item = _items.GetOr(groupId);
    // Only groups that were set up are in the map, so the id of a filtered or locked group is
    // reported as well.
    if (!item) {
        Log::Error("{0} Can't find bank group with id '{1}' when try to update its lots", data::TagUtils::GD, groupId);
        return;
    }
    ReleaseLots(*item);
    SetupGroupLots(*item);
}

void LotGroupsCollectionPresenter::RefreshOnNewGameDay() {
    // The counts are cleared first, so that the rebuilt views show the new day's remaining buys.
    // Setup takes its arguments by value, so passing the members that it then overwrites is fine.
    _limits.RefreshDailyLimitedLots();
    Setup(_filter, _groupToFocus);
}

void LotGroupsCollectionPresenter::UpdateTimers(TimeSpan delta) {
    for (const auto& [groupId, item] : _items)
        item->UpdateTimer(delta);
}

void LotGroupsCollectionPresenter::Dispose() {
    for (const auto& [groupId, item] : std::exchange(_items, {})) {
        // The lot views stand inside the item's container, so they are given back before the item
        // itself.
        ReleaseLots(*item);
        _prefabFactory.Release<LotGroupItem>(*item);
    }
}

void LotGroupsCollectionPresenter::SetupGroupLots(LotGroupItem& item) {
    Lots lots;
    for (const auto& [id, lot] : _lots.Data()) {
        // AddLotView relies on these conditions: it reads the visual's value and the first reward
        // without checking.
        if (lot.GroupId == item.Data().GroupId && lot.Visual && !lot.Rewards.empty())
            lots.push_back(&lot);
    }
    // Base lots go first because FilterLotsToShow looks for a base among those already accepted.
    // If X replaces A, the table order X, A, B becomes A, B, X.
    std::ranges::stable_partition(lots, [](const BankLotData* lot) { return lot->BaseLotId.empty(); });
    // An empty group is hidden but stays in the map, so UpdateGroup can still find it and show it
    // again.
    item.SetActive(!lots.empty());

    const Lots shown = FilterLotsToShow(lots);
    for (const BankLotData* lot : shown)
        AddLotView(item, *lot);
    // Gets the lots that are shown, not all of the group's, so a promotional lot that did not
    // replace its base does not advertise its promotion.
    SetupPromotion(item, shown);
    item.UpdateGridElements();
}

LotGroupsCollectionPresenter::Lots LotGroupsCollectionPresenter::FilterLotsToShow(const Lots& lots) const {
    // A lone lot is shown as it is, even if it names a base lot or its promotion is not running.
    if (lots.size() == 1)
        return lots;

    Lots shown;
    for (const BankLotData* lot : lots) {
        if (lot->BaseLotId.empty()) {
            shown.push_back(lot);
            continue;
        }
        // The replacement takes the base lot's own position: with A and B shown, an X based on A
        // gives X, B. If it should not replace the base, it is dropped without an error.
        const auto base = std::ranges::find(shown, lot->BaseLotId, &BankLotData::LotId);
        if (base == shown.end()) {
            Log::Error("{0} BankLot '{1}' has BaseLotId '{2}', but it's not found", data::TagUtils::GD, lot->LotId,
                       lot->BaseLotId);
        } else if (ShouldReplaceBaseLot(*lot)) {
            *base = lot;
        }
    }
    return shown;
}

/// Only purchases for real money have dates, so only such a lot is limited to one for each run of its promotion.
bool LotGroupsCollectionPresenter::ShouldReplaceBaseLot(const BankLotData& lot) const {
    for (const std::string& actionId : lot.PromoActions) {
        if (actionId.empty() || !_promoActions.IsActionActive(actionId))
            continue;
        // With no purchase date the lot may be offered. Otherwise the run must have started after
        // the purchase: bought on day 3, it returns in a run begun on day 10, but not in one begun
        // on day 1. The first active promotion in the list decides.
        const DateTime* bought = _saves.Progress().Purchases.GetBoughtDates().Find(lot.LotId);
        return !bought || _promoActions.GetStarted(_promoActions.GetActionData(actionId)) > *bought;
    }
    return false;
}

void LotGroupsCollectionPresenter::AddLotView(LotGroupItem& item, const BankLotData& lot) {
    const BankLotVisualData& visual = lot.Visual.value();
    SmallLotView& view = _builder.CreatePrefab(item.LotsContainer(), visual.Prefab);
    // The handler keeps a reference to the lot, which is an element of the config's table, so the
    // table must stay in place while the view can be clicked.
    view.Init({lot.LotId, lot.Price, visual.Prefab}, [this, &lot](BaseLotView& clicked) { _onBuy(lot, clicked); });
    item.LotViews.emplace_back(view);

    view.SetupRewardQuantity(lot.Rewards.front(), lot.BaseLotQuantity);
    // The count can be negative after a limit was lowered, so it is shown as 0 at the least: limit
    // 3 with 5 bought shows 0, not -2.
    if (lot.DailyBuyLimit > 0)
        view.SetRemainedBuys(std::max(_limits.GetRemainedBuys(lot), 0));
    if (_limits.IsSoldOut(lot)) {
        view.SetClaimed(true);
        view.SetClaimedText("#lot_sold_out");
    }
    _builder.SetupReward(view, lot.Rewards.front(), visual);
}

void LotGroupsCollectionPresenter::SetupPromotion(LotGroupItem& item, const Lots& lots) const {
    const PromoActionData* shown = nullptr;
    for (const BankLotData* lot : lots) {
        for (const std::string& actionId : lot->PromoActions) {
            if (actionId.empty() || !_promoActions.IsActionActive(actionId))
                continue;
            const PromoActionData& action = _promoActions.GetActionData(actionId);
            // Here the lowest number wins, unlike the sort priority of groups. On a tie the
            // promotion met first stays: of 2, 1, 1 the second is taken.
            if (!shown || action.Priority < shown->Priority)
                shown = &action;
        }
    }
    if (!shown)
        return;

    item.SetDescr("#promo_action_" + shown->Id + "_descr");
    // A promotion with a long time left gets its description but no timer, which stays hidden as
    // Init left it.
    if (const TimeSpan timeLeft = _promoActions.ExpiresIn(*shown); timeLeft < TimeUtils::MaxShowTimer)
        item.SetEndTime(timeLeft);
}

void LotGroupsCollectionPresenter::ReleaseLots(LotGroupItem& item) {
    for (const Ref<SmallLotView>& view : std::exchange(item.LotViews, {}))
        _builder.Release(*view);
}

Task<> LotGroupsCollectionPresenter::FocusAfterLayout(std::string groupId) {
    // The new items have no final positions until the layout has run, so scrolling waits a frame.
    // The group is looked up by id afterwards, because the items may have been replaced or
    // disposed of meanwhile. A group that is not shown is ignored.
    co_await NextFrame();
    if (const Ref<LotGroupItem> item = _items.GetOr(groupId))
        _scrollView->ScrollTo(item->Object(), 0);
}

} // namespace meta
