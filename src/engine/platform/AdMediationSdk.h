#pragma once

#include "engine/core/Event.h"

#include <string>

namespace engine {

/// Loads and shows rewarded adverts. A watched advert raises `RewardReceived` and then `Hidden`.
class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    Event<> Initialized;
    Event<> Loaded;
    Event<> LoadFailed;
    Event<> DisplayFailed;
    Event<> RewardReceived;
    Event<> Hidden;
};

} // namespace engine
