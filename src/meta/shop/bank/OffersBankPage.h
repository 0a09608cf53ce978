#pragma once

#include "engine/canvas/ScrollView.h"
#include "meta/shop/bank/BankPage.h"

namespace data {
class IPrefabFactory;
}

namespace meta {

class IBattlePassService;
class IBattlePassWindowService;
class IOfferWindowService;
class IPremiumPassWindowService;
class OfferGroupsService;
class OfferLotView;
class UnitInfoDataService;
struct OfferLotData;

class OffersBankPage final : public BankPage {
public:
    Ref<ScrollView> ScrollRect;

    FIELDS_WITH_BASE(BankPage, ScrollRect)
};

/// Keeps a list of the offers on sale, group by group, and follows the groups as they change.
class OfferGroupsCollectionPresenter final : public Owner {
public:
    using BuyCallback = std::function<void(const OfferLotData&)>;

    INJECT(OfferGroupsCollectionPresenter(data::IPrefabFactory& prefabFactory, OfferGroupsService& groups,
                                          UnitInfoDataService& unitInfo, ScrollView& scrollView, BuyCallback onBuy));

    /// No types stand for all of them, which is also what the list shows once the groups have changed.
    void ShowGroups(const std::vector<std::string>& groupsToShow = {},
                    const std::optional<std::string>& groupToFocus = {});
    void UpdateTimers(TimeSpan delta);
    /// Takes a bought offer off the list if it is sold out.
    void UpdateLot(const std::string& lotId);
    bool HasAnyLotToShow() const;
    void Dispose();

private:
    struct ShownLot {
        std::string GroupId;
        Ref<OfferLotView> View;
    };

    void SetupItems(const std::vector<std::string>& groupsToShow = {});
    void SetupLotView(OfferLotView& view, const OfferLotData& offer);
    void ReleaseItems();

    data::IPrefabFactory& _prefabFactory;
    OfferGroupsService& _groups;
    UnitInfoDataService& _unitInfo;
    Ref<ScrollView> _scrollView;
    BuyCallback _onBuy;
    std::vector<ShownLot> _shownLots;
    TimeSpan _timeToGroupsRefresh;
    Subscription _groupsChanged;
};

/// Lists the offers, and opens the window of the one that is tapped.
class OffersBankPagePresenter final : public BankPagePresenter {
public:
    INJECT(OffersBankPagePresenter(OffersBankPage& page, Action onAllOffersSold, PurchaseService& purchaseService,
                                   data::RewardClaimer& rewardClaimer, IPremiumPassWindowService& premiumPassWindow,
                                   IOfferWindowService& offerWindow, IBattlePassService& battlePass,
                                   IBattlePassWindowService& battlePassWindow));

    bool CanBeShown() override { return _list->HasAnyLotToShow(); }
    Task<> Show(const std::optional<std::string>& groupToFocus) override;
    void Dispose() override { _list->Dispose(); }
    void UpdateTimers(TimeSpan delta) override { _list->UpdateTimers(delta); }

private:
    void OnLotClicked(const OfferLotData& offer);
    void OnPassClicked();
    void OnOfferBought(const OfferLotData& offer);

    Action _onAllOffersSold;
    IPremiumPassWindowService& _premiumPassWindow;
    IOfferWindowService& _offerWindow;
    IBattlePassService& _battlePass;
    IBattlePassWindowService& _battlePassWindow;
    std::shared_ptr<OfferGroupsCollectionPresenter> _list;
};

} // namespace meta
