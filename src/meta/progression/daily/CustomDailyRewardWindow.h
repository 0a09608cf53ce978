/*
 * Declares the gift window and the presenter behind it. The window forwards its presses through
 * the receiver interface, which the presenter implements. The presenter asks the rewards service
 * whether the gift is ready and sets the window accordingly.
 */
#pragma once

#include "meta/progression/daily/ICustomDailyRewardWindowService.h"
#include "meta/shop/offers/OfferView.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/windows/BasePresenter.h"

namespace services {
class TimersUpdateService;
}

namespace meta {

class NoviceRewardsService;
class UnitInfoDataService;

class ICustomDailyRewardEventReceiver {
public:
    virtual ~ICustomDailyRewardEventReceiver() = default;

    // Comes from the offer's close button as well as from `_fadeButton`.
    virtual void OnCloseClicked() = 0;
    virtual void OnClaimClicked() = 0;
};

/// A gift, dressed as an offer.
class CustomDailyRewardWindow final : public ui::BaseWindow {
public:
    // Keeps a reference to the receiver inside the button actions.
    void Init(ICustomDailyRewardEventReceiver& receiver);
    void SetClaimButtonActive(bool isActive) { _claimButton->SetActive(isActive); }

    // Public because the presenter fills the offer directly. The type needs its namespace here,
    // since the member has the same name.
    Ref<meta::OfferView> OfferView;

private:
    Ref<ui::ButtonListener> _fadeButton;
    Ref<ui::ButtonDefault> _claimButton;

    FIELDS_WITH_BASE(BaseWindow, OfferView, _fadeButton, _claimButton)
};

/// Shows the next novice gift. Closing the window takes a gift that is ready.
class CustomDailyRewardPresenter final : public ui::BasePresenter<CustomDailyRewardWindow>,
                                         public ICustomDailyRewardWindowService,
                                         public ICustomDailyRewardEventReceiver {
public:
    INJECT(CustomDailyRewardPresenter(NoviceRewardsService& noviceRewards, UnitInfoDataService& infoData,
                                      services::TimersUpdateService& timers))
        : _noviceRewardsService(noviceRewards), _infoDataService(infoData), _timersUpdateService(timers) {}

    void Show(Action onRewardClaimed) override;
    void OnCloseClicked() override;
    void OnClaimClicked() override;

private:
    void OnWindowLoaded(CustomDailyRewardWindow& window) override { window.Init(*this); }
    // Ends the ticking even if the window was not closed through `Close`.
    void OnDisposed() override { _timerUpdate.Reset(); }
    void ShowGift(const data::RewardList& rewards);
    // Runs on timer updates and swaps the countdown for the claim button once the gift is ready.
    void UpdateTimer();
    void Close();

    NoviceRewardsService& _noviceRewardsService;
    UnitInfoDataService& _infoDataService;
    services::TimersUpdateService& _timersUpdateService;
    // May be empty; it is checked before the call. Each `Show` replaces it.
    Action _onRewardClaimed;
    Subscription _timerUpdate;
};

} // namespace meta
