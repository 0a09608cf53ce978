#pragma once

#include "ui/buttons/ButtonPrice.h"
#include "ui/rewards/RewardItem.h"
#include "ui/windows/BasePresenter.h"

namespace data {
class RewardClaimer;
}

namespace meta {

class IRewardForAdsEventReceiver {
public:
    virtual ~IRewardForAdsEventReceiver() = default;

    virtual void OnCloseClicked() = 0;
    virtual void OnWatchAdsClicked() = 0;
};

/// What watching an advert would pay.
class RewardForAdsWindow final : public ui::BaseWindow {
public:
    void Init(IRewardForAdsEventReceiver& receiver);
    void Setup(const data::RewardList& rewards);

private:
    Ref<ui::ButtonListener> _closeButton;
    Ref<ui::ButtonListener> _fadeButton;
    Ref<ui::ButtonPrice> _watchAdsButton;
    std::vector<Ref<ui::RewardItem>> _rewardItems;

    FIELDS_WITH_BASE(BaseWindow, _closeButton, _fadeButton, _watchAdsButton, _rewardItems)
};

/// Plays one advert at a time, and pays for one that was watched to its end.
class RewardForAdsPresenter final : public ui::BasePresenter<RewardForAdsWindow>, public IRewardForAdsEventReceiver {
public:
    INJECT(RewardForAdsPresenter(services::IAdsService& ads, data::RewardClaimer& rewardClaimer))
        : _adsService(ads), _rewardClaimer(rewardClaimer) {}

    /// `isOnOffer` is asked before the advert and again after it.
    void Show(const data::RewardList& rewards, std::function<bool()> isOnOffer);
    void OnCloseClicked() override { Launch(Window().Hide()); }
    void OnWatchAdsClicked() override { Launch(WatchAds()); }

    Event<> RewardClaimed;

private:
    void OnWindowLoaded(RewardForAdsWindow& window) override { window.Init(*this); }
    Task<> WatchAds();

    services::IAdsService& _adsService;
    data::RewardClaimer& _rewardClaimer;
    data::RewardList _rewards;
    std::function<bool()> _isOnOffer;
    bool _isWatching = false;
};

} // namespace meta
