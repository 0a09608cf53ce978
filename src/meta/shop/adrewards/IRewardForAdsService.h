#pragma once

#include <string>

namespace ui {
class PushWindowDto;
}

namespace meta {

/// The reward for watching an advert after a lost battle.
class IRewardForAdsService {
public:
    virtual ~IRewardForAdsService() = default;

    /// The first of the rewards, written like a price.
    virtual std::string GetButtonText() = 0;
    virtual ui::PushWindowDto CreatePushWindowDto() = 0;
    virtual bool CanShowRewardForAds() = 0;
    virtual void Show() = 0;
};

} // namespace meta
