/*
 * Declares the window that sells the premium pass and the presenter behind it. The window passes
 * clicks to IPremiumPassWindowEventReceiver and holds no purchase state; the presenter keeps the
 * offer on show and the pending answer between ShowAndBuy and Buy, so the two must run in that
 * order.
 */
#pragma once

#include "meta/progression/battlepass/IPremiumPassWindowService.h"
#include "ui/buttons/ButtonPrice.h"
#include "ui/rewards/RewardItem.h"
#include "ui/windows/BasePresenter.h"

namespace data {
class RewardClaimer;
}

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
    // Serves the back buttons, and also Buy once it is done.
    virtual void Hide() = 0;
};

/// All that the premium line of the season holds, and its price.
class PremiumPassWindow final : public ui::BaseWindow {
public:
    void Init(IPremiumPassWindowEventReceiver& receiver);
    void SetSeason(int levels, TimeSpan timeLeft);
    // The offer gives the price; rewards fill the item slots.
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

/// Sells the active offer that carries the premium pass, with whatever else the offer holds.
class PremiumPassWindowPresenter final : public ui::BasePresenter<PremiumPassWindow>,
                                         public IPremiumPassWindowService,
                                         public IPremiumPassWindowEventReceiver {
public:
    INJECT(PremiumPassWindowPresenter(OfferGroupsService& offerGroups, PurchaseService& purchases,
                                      IBattlePassService& battlePass, IPremiumPassActivateWindowService& activateWindow,
                                      data::RewardClaimer& rewardClaimer));

    ui::PushWindowDto CreatePushWindowDto() override;
    data::RewardData BpPremiumReward() const override;
    Task<bool> ShowAndBuy() override;

    void OnBuyPremiumClicked() override { Launch(Buy()); }
    // Leaves _buyResultTask unanswered, so ShowAndBuy keeps waiting after a close.
    void Hide() override { Launch(Window().Hide()); }

private:
    void OnWindowLoaded(PremiumPassWindow& window) override { window.Init(*this); }
    // Needs the offer that ShowAndBuy stored; without one it just hides the window.
    Task<> Buy();
    /// The pass itself is the season's upgrade; the rest is paid as any lot is.
    void ClaimRestOfOffer(const OfferLotData& offer, const data::RewardList& rewards);

    OfferGroupsService& _offerGroupsService;
    PurchaseService& _purchaseService;
    IBattlePassService& _battlePassService;
    IPremiumPassActivateWindowService& _premiumPassActivateWindowService;
    data::RewardClaimer& _rewardClaimer;
    // Not owned. Each ShowAndBuy that gets past the premium check sets it, to null if no offer is
    // active.
    const OfferLotData* _activeBpPremiumOffer = nullptr;
    // Holds one pending answer: true from Buy, or false when the next ShowAndBuy replaces it.
    CompletionSource<bool> _buyResultTask;
};

} // namespace meta
