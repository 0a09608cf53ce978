#pragma once

#include "engine/canvas/ScrollView.h"
#include "meta/shop/bank/BankPage.h"
#include "meta/shop/lots/BankLotsConfig.h"

namespace meta {

class BankLotsService;
class BaseLotView;
class DailyGroupItem;
class DailyLotsCollectionPresenter;
class DailyLotsService;
class LotGroupsCollectionPresenter;

class PrimaryBankPage final : public BankPage {
public:
    Ref<ScrollView> ScrollRect;
    Ref<meta::DailyGroupItem> DailyGroupItem;

    FIELDS_WITH_BASE(BankPage, ScrollRect, DailyGroupItem)
};

/// Sells the daily lots and the lot groups. A new game day is noticed only here, while the page is open.
class PrimaryBankPagePresenter final : public BankPagePresenter {
public:
    INJECT(PrimaryBankPagePresenter(PrimaryBankPage& page, PurchaseService& purchaseService,
                                    data::RewardClaimer& rewardClaimer, DailyLotsService& dailyLots,
                                    BankLotsService& limits));

    bool NeedShowPimp() override;
    Task<> Show(const std::optional<std::string>& groupToFocus) override;
    void Dispose() override;
    void UpdateTimers(TimeSpan delta) override;

private:
    void OnBankLotBuyClicked(const BankLotData& lot, BaseLotView& view);
    void OnDailyLotBuyClicked(const DailyLotData& lot, BaseLotView& view);
    /// Tells the player, over the lot, what is missing.
    bool CheckPrice(const data::PriceData& price, BaseLotView& view) const;
    Task<> BuyBankLot(BankLotData lot);
    Task<> BuyDailyLot(DailyLotData lot);
    Task<bool> Pay(std::string lotId, data::PriceData price);

    DailyLotsService& _dailyLots;
    BankLotsService& _limits;
    std::shared_ptr<DailyLotsCollectionPresenter> _dailyPanel;
    std::shared_ptr<LotGroupsCollectionPresenter> _lotGroups;
    /// While an advert plays, other purchases are refused and the day does not turn.
    bool _isPaying = false;
};

} // namespace meta
