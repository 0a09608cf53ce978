/*
 * Declares the window for a single offer and the presenter that drives it. The window holds only a
 * dimmer button and a container; the presenter puts a view into the container and gets the
 * dimmer's clicks back through the receiver interface. Other code opens an offer through
 * `IOfferWindowService`.
 */
#pragma once

#include "meta/shop/offers/IOfferWindowService.h"
#include "ui/windows/BasePresenter.h"

namespace data {
class IPrefabFactory;
class RewardClaimer;
struct RewardData;
} // namespace data

namespace services {
class TimersUpdateService;
}

namespace ui {
class ButtonDefault;
}

namespace meta {

class OfferGroupsService;
class OfferView;
class PurchaseService;
class UnitInfoDataService;

class IOfferWindowEventReceiver {
public:
    virtual ~IOfferWindowEventReceiver() = default;

    virtual void OnCloseClicked() = 0;
};

/// A dimmer with room for the view of one offer.
class OfferWindow final : public ui::BaseWindow {
public:
    // The click action keeps a reference to the receiver, so the receiver must live as long as the
    // button can be clicked.
    void Init(IOfferWindowEventReceiver& receiver);

    // Emptied each time a view is built, so nothing lasting belongs in it.
    Ref<SceneObject> ContentContainer;

private:
    Ref<ui::ButtonDefault> _fadeButton;

    FIELDS_WITH_BASE(BaseWindow, ContentContainer, _fadeButton)
};

/// Sells one offer. The window closes by itself when the offer's time runs out.
class OfferWindowPresenter final : public ui::BasePresenter<OfferWindow>,
                                   public IOfferWindowService,
                                   public IOfferWindowEventReceiver {
public:
    INJECT(OfferWindowPresenter(data::IPrefabFactory& prefabFactory, OfferGroupsService& groups,
                                UnitInfoDataService& unitInfo, PurchaseService& purchaseService,
                                services::TimersUpdateService& timers, data::RewardClaimer& rewardClaimer));

    void Show(const OfferLotData& offer, ClosingCallback onClosing) override;
    // Reached from both the dimmer and the view's close button; closing this way reports that
    // nothing was bought.
    void OnCloseClicked() override { Launch(Hide(false)); }

private:
    void OnWindowLoaded(OfferWindow& window) override { window.Init(*this); }
    void OnDisposed() override { _timer.Reset(); }

    void BuildView(const OfferLotData& offer);
    void SetupRewards(const OfferLotData& offer);
    TimeSpan TimeLeft(const OfferLotData& offer) const;
    void OnTimerUpdated();
    void CloseEndedOffer();
    Task<> Buy(const OfferLotData* offer);
    // The definition says `data::RewardList`, which has to be this same vector type. Spelled out,
    // it needs no more than the forward declaration of `RewardData`.
    void ProcessSuccessfulPurchase(const OfferLotData& offer, const std::vector<data::RewardData>& rewards);
    Task<> Hide(bool isOfferBought);

    data::IPrefabFactory& _prefabFactory;
    OfferGroupsService& _groups;
    UnitInfoDataService& _unitInfo;
    PurchaseService& _purchaseService;
    services::TimersUpdateService& _timers;
    data::RewardClaimer& _rewardClaimer;

    /// None while the window is closed or closing.
    Ref<OfferView> _view;
    // Taken out of the field before it is called, so each `Show` gets at most one answer.
    ClosingCallback _onClosing;
    Subscription _timer;
};

} // namespace meta
