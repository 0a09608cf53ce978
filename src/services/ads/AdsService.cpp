/*
 * Decides whether a reward is earned, either because adverts are switched off for the player or
 * because one was watched to the end. The adapter does the loading and showing; this service turns
 * its callback into an awaitable result, passes its loaded event on and sends the analytics.
 */
#include "services/ads/AdsService.h"

#include "framework/time/ITimeService.h"
#include "services/ads/AdsHandlers.h"
#include "services/analytics/StatisticsParamsHelper.h"
#include "services/progress/PlayerProgress.h"

namespace services {

AdsService::AdsService(ISaveLoadService& saveLoadService, BaseAdsHandler& adsHandler, ITimeService& timeService)
    : _saveLoadService(saveLoadService), _adsHandler(adsHandler), _timeService(timeService) {
    Listen(_adsHandler.AdsLoaded, [this] { AdsLoaded.Invoke(); });
}

bool AdsService::IsAdsLoaded() const {
    return _adsHandler.IsRewardedAdLoaded();
}

bool AdsService::IsNoAdsActive() const {
    const PlayerProgress& progress = _saveLoadService.Progress();
    const DateTime now = _timeService.UtcNow();
    // Either source is enough, and both are judged against the same moment.
    return progress.Player.IsNoAdsActive(now) || progress.Ads.IsNoAdsActive(now);
}

void AdsService::LoadAd() {
    if (!IsAdsLoaded())
        _adsHandler.LoadRewardedAd();
}

Task<bool> AdsService::CheckBoughtOrShowRewardedAd(AdRewardType placement) {
    bool isEarned = IsNoAdsActive();
    // With no advert loaded the answer is false straight away; nothing is loaded or awaited here.
    if (!isEarned && IsAdsLoaded())
        isEarned = co_await ShowRewardedAdAsync();
    if (isEarned)
        SendRewardAdViewed(placement);
    co_return isEarned;
}

Task<bool> AdsService::ShowRewardedAdAsync() {
    CompletionSource<bool> result;
    // The lambda keeps its own copy of the source because this function returns before the advert
    // ends. A busy adapter may also answer false before Wait is reached.
    _adsHandler.ShowRewardedAd([result](bool isRewarded) mutable { result.TrySetResult(isRewarded); });
    return result.Wait();
}

void AdsService::SendRewardAdViewed(AdRewardType placement) const {
    const std::string name = EnumName(placement);
    StatisticsService::SendEvent("rv_finish",
                                 StatisticsService::ParamsHelper().ToRewardedAdInfo(name, IsNoAdsActive()));
    StatisticsService::SendEvent_Attribution("rv_finish",
                                             {{"placement", name}, {"has_no_ads", FlagText(IsNoAdsActive())}});
}

} // namespace services
