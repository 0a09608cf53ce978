#pragma once

#include "framework/Prelude.h"
#include "services/ads/AdRewardType.h"

namespace services {

/// Rewarded adverts.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual bool IsAdsLoaded() const = 0;
    virtual bool IsNoAdsActive() const = 0;
    /// Asks for an advert unless one is loaded.
    virtual void LoadAd() = 0;
    /// True when the caller may grant the reward: the advert was watched, or the player has bought adverts off.
    virtual Task<bool> CheckBoughtOrShowRewardedAd(AdRewardType placement) = 0;

    Event<> AdsLoaded;
};

} // namespace services
