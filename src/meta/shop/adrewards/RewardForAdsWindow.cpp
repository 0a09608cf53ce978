/*
 * Offers the reward, plays the advert and claims. Show stores the rewards and the check of the
 * offer before the window opens; WatchAds uses both, then raises RewardClaimed so that the service
 * can spend the token.
 */
#include "meta/shop/adrewards/RewardForAdsWindow.h"

#include "data/rewards/RewardClaimer.h"
#include "services/ads/IAdsService.h"

namespace meta {

REGISTER_COMPONENT(RewardForAdsWindow)

void RewardForAdsWindow::Init(IRewardForAdsEventReceiver& receiver) {
    _closeButton->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
    // A click on the backdrop closes the window like the close button.
    _fadeButton->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
    _watchAdsButton->SetClickAction([&receiver] { receiver.OnWatchAdsClicked(); });
}

void RewardForAdsWindow::Setup(const data::RewardList& rewards) {
    ui::SetupRewardItems(_rewardItems, rewards, 1);
    _watchAdsButton->Price().Setup(data::PriceData{data::AdsPrice()});
}

void RewardForAdsPresenter::Show(const data::RewardList& rewards, std::function<bool()> isOnOffer) {
    _rewards = rewards;
    _isOnOffer = std::move(isOnOffer);
    Window().Setup(rewards);
    Launch(Window().Show());
}

Task<> RewardForAdsPresenter::WatchAds() {
    // The flag makes further clicks do nothing while an advert is awaited.
    if (_isWatching || !_isOnOffer())
        co_return;
    _isWatching = true;
    const bool isWatched = co_await _adsService.CheckBoughtOrShowRewardedAd(services::AdRewardType::BattleLost);
    _isWatching = false;
    // The offer may have ended during the wait, so it is checked again before anything is paid
    // out.
    if (!isWatched || !_isOnOffer())
        co_return;

    // The exchange leaves `_rewards` empty, so one Show cannot pay the same list twice.
    _rewardClaimer.ClaimAndShow(std::exchange(_rewards, {}), services::SaveReason::BattleLostAdsRewardClaimed);
    RewardClaimed.Invoke();
    Launch(Window().Hide());
}

} // namespace meta
