#pragma once

#include "data/presets/BasePreset.h"

namespace ui {
class InfoPushService;
}

namespace services {

class IRemoteConfigService;

/// Which build this is.
struct AppVersionPreset : data::BasePreset<AppVersionPreset> {
    std::string GetInfo() const { return fmt::format("v1.{0} ({1})", Version, CommitHash); }

    int Version = 0;
    std::string CommitHash;
    /// Whether debug runs are held to the lowest playable version too.
    bool ShouldCheckInEditor = false;

    FIELDS(Version, CommitHash, ShouldCheckInEditor)
};

/// Stops a build that is older than the remote configuration allows.
class AppVersionChecker final : public Owner {
public:
    INJECT(AppVersionChecker(IRemoteConfigService& remoteConfig, ui::InfoPushService& infoPushService))
        : _remoteConfig(remoteConfig), _infoPushService(infoPushService) {}

    /// An outdated build gets a pop-up whose only button opens the store page and quits.
    Task<> CheckVersion();

private:
    void OnConfirm() const;

    IRemoteConfigService& _remoteConfig;
    ui::InfoPushService& _infoPushService;
};

} // namespace services
