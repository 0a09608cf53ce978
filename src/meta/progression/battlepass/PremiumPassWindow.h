#pragma once

#include "meta/progression/battlepass/IPremiumPassWindowService.h"
#include "ui/buttons/ButtonPrice.h"
#include "ui/rewards/RewardItem.h"
#include "ui/windows/BasePresenter.h"

namespace meta {

class IBattlePassService;
class IPremiumPassActivateWindowService;
class OfferGroupsService;
class PurchaseService;
struct OfferLotData;

class IPremiumPassWindowEventReceiver {
public:
    virtual ~IPremiumPassWindowEventReceiver() = default;

    virtual void OnBuyPremiumClicked() = 0;
    virtual void Hide() = 0;
};

/// All that the premium line of the season holds, and its price.
class PremiumPassWindow final : public ui::BaseWindow {
public:
    void Init(IPremiumPassWindowEventReceiver& receiver);
    void SetSeason(int levels, TimeSpan timeLeft);
    void SetOffer(const OfferLotData& offer, const data::RewardList& rewards);

private:
    std::vector<Ref<ui::ButtonDefault>> _backButtons;
    Ref<ui::ButtonPrice> _buyPremiumButton;
    std::vector<Ref<ui::RewardItem>> _rewardItems;
    Ref<data::TextWrapper> _passInfoFirstLineText;
    Ref<data::TextWrapper> _passInfoSecondLineText;
    Ref<Label> _bpLeftTime;

    FIELDS_WITH_BASE(BaseWindow, _backButtons, _buyPremiumButton, _rewardItems, _passInfoFirstLineText,
                     _passInfoSecondLineText, _bpLeftTime)
};

/// Sells the active offer that carries the premium pass. The offer's other rewards are not granted.
class PremiumPassWindowPresenter final : public ui::BasePresenter<PremiumPassWindow>,
                                         public IPremiumPassWindowService,
                                         public IPremiumPassWindowEventReceiver {
public:
    INJECT(PremiumPassWindowPresenter(OfferGroupsService& offerGroups, PurchaseService& purchases,
                                      IBattlePassService& battlePass,
                                      IPremiumPassActivateWindowService& activateWindow));

    ui::PushWindowDto CreatePushWindowDto() override;
    data::RewardData BpPremiumReward() const override;
    Task<bool> ShowAndBuy() override;

    void OnBuyPremiumClicked() override { Launch(Buy()); }
    void Hide() override { Launch(Window().Hide()); }

private:
    void OnWindowLoaded(PremiumPassWindow& window) override { window.Init(*this); }
    Task<> Buy();

    OfferGroupsService& _offerGroupsService;
    PurchaseService& _purchaseService;
    IBattlePassService& _battlePassService;
    IPremiumPassActivateWindowService& _premiumPassActivateWindowService;
    const OfferLotData* _activeBpPremiumOffer = nullptr;
    CompletionSource<bool> _buyResultTask;
};

} // namespace meta
