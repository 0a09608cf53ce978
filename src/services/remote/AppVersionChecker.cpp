/*
 * Compares the build's version with the lowest one that the remote configuration accepts. An older
 * build is shown a pop-up, whose confirmation leads through OnConfirm to the update page and out
 * of the game.
 */
#include "services/remote/AppVersionChecker.h"

#include "data/ExitGameUtils.h"
#include "data/config/ParseUtils.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "framework/time/DebugUtils.h"
#include "services/remote/RemoteConfigService.h"
#include "ui/popups/InfoPushService.h"

namespace services {

namespace {

/// A remote value that is no whole number must not lock every player out, so it counts as no requirement.
int RequiredVersion(const IRemoteConfigService& remoteConfig) {
    try {
        return data::ParseUtils::StringToInt(remoteConfig.GetValue("app_version"));
    } catch (const Error& error) {
        Log::Error("[AppVersionChecker] {0}; no version is required", error.what());
        // Zero lets a build with any version from 0 up pass the comparison in CheckVersion.
        return 0;
    }
}

} // namespace

Task<> AppVersionChecker::CheckVersion() {
    const int required = RequiredVersion(_remoteConfig);
    const AppVersionPreset& build = AppVersionPreset::Instance();
    // With 12 required, build 12 passes and build 11 is stopped, except in a debug run without
    // ShouldCheckInEditor.
    if (build.Version >= required || (DebugUtils::IsDebug() && !build.ShouldCheckInEditor))
        co_return;

    Log::Error("App version mismatch! Actual: {0}, My: {1}", required, build.Version);
    co_await _infoPushService.Show(ui::OldAppVersionInfoState([this] { OnConfirm(); }));
}

void AppVersionChecker::OnConfirm() const {
    // The link is opened first, since nothing could open it once the game has quit.
    Platform::Get<ILinkOpener>().Open(_remoteConfig.GetValue("update_app_url"));
    data::ExitGameUtils::ExitGame();
}

} // namespace services
