/*
 * Declares the advert service that stands between the game's reward flows and the network adapter,
 * using saved progress and the clock to tell whether adverts are off.
 */
#pragma once

#include "services/ads/IAdsService.h"

namespace framework {
class ITimeService;
}

namespace services {

class BaseAdsHandler;
class ISaveLoadService;

/// Shows adverts through the adapter and reports each watched one.
class AdsService final : public Owner, public IAdsService {
public:
    INJECT(AdsService(ISaveLoadService& saveLoadService, BaseAdsHandler& adsHandler, ITimeService& timeService));

    bool IsAdsLoaded() const override;
    bool IsNoAdsActive() const override;
    void LoadAd() override;
    Task<bool> CheckBoughtOrShowRewardedAd(AdRewardType placement) override;

private:
    Task<bool> ShowRewardedAdAsync();
    // Also sent when the reward was granted without an advert; has_no_ads marks that case.
    void SendRewardAdViewed(AdRewardType placement) const;

    ISaveLoadService& _saveLoadService;
    BaseAdsHandler& _adsHandler;
    ITimeService& _timeService;
};

} // namespace services
