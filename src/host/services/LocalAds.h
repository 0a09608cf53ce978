#pragma once

#include "engine/platform/AdMediationSdk.h"
#include "engine/tasks/Owner.h"

namespace host {

/// Shows a short placeholder in place of an advert. Watching it to the end rewards; closing it early does not.
class LocalAds final : public engine::Owner, public engine::IAdMediationSdk {
public:
    void Initialize(const std::string& sdkKey) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId) override;

private:
    engine::Task<> Start();
    engine::Task<> Load();
    engine::Task<> Show();

    bool _isReady = false;
};

} // namespace host
