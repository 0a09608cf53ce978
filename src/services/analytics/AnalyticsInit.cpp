/*
 * Starts the analytics providers from scene components and, later, ties the main provider's
 * profile to the player's account. Calls to a provider go through one wrapper that looks it up,
 * runs the call and logs a failure instead of letting it out. The attribution component also
 * serves as the SDK's listener and writes what it hears to that SDK's own log.
 */
#include "services/analytics/AnalyticsInit.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "framework/time/DebugUtils.h"
#include "services/auth/AuthService.h"
#include "services/progress/SaveLoadService.h"

namespace services {

REGISTER_COMPONENT(MobileAnalyticsInit)
REGISTER_COMPONENT(AttributionInit)
REGISTER_COMPONENT(HalyardInit)

namespace {

constexpr int SessionTimeoutSeconds = 300;
constexpr const char* PlayerIdAttribute = "player_id";

/// Calls a provider, whose failure must not reach the game.
template <class Sdk, class Call>
void With(Call call) {
    try {
        // The lookup is inside the try as well, so a provider that cannot be obtained is logged
        // like one that fails.
        call(Platform::Get<Sdk>());
    } catch (const std::exception& exception) {
        Log::Error("[{0}] {1}", TypeName<Sdk>(), exception.what());
    }
}

void WriteAttributionLog(const std::string& tag, const std::string& text) {
    With<IAttributionSdk>([&](IAttributionSdk& sdk) { sdk.WriteLog(tag, text); });
}

} // namespace

void MobileAnalyticsInit::Activate() {
    With<IMobileAnalyticsSdk>([](IMobileAnalyticsSdk& sdk) {
        sdk.Activate({
            .ApiKey = Platform::Get<Settings>().AnalyticsApiKey,
            .FirstActivationAsUpdate = !IsFirstLaunch(),
            .LocationTracking = false,
            .SessionTimeoutSeconds = SessionTimeoutSeconds,
            .UserProfileId = sdk.DeviceId(),
        });
    });
}

bool MobileAnalyticsInit::IsFirstLaunch() {
    // Absence of saved progress is the only sign of a first launch, so activation has to come
    // before a new player's progress is first saved.
    return !SaveLoadService::HasProgress();
}

void AttributionInit::OnStart() {
    With<IAttributionSdk>([this](IAttributionSdk& sdk) {
        // Both listeners are attached before Initialize and Start, so a response to the start
        // itself is not missed.
        Listen(sdk.RequestResponse, [](int status) {
            Log::Info("[AttributionInit] AttributionOnRequestResponse() status code = {0}", status);
        });
        Listen(sdk.InAppResponse, [](int status) {
            Log::Info("[AttributionInit] AttributionOnInAppResponse() status code = {0}", status);
        });
        // The component is handed over as listener only when _getConversionData is set; with null,
        // the four conversion and attribution callbacks below have no route from the SDK.
        sdk.Initialize(Platform::Get<Settings>().AttributionDevKey, _appID, _getConversionData ? this : nullptr);
        sdk.SetIsDebug(DebugUtils::IsDebug());
        sdk.Start();
        sdk.WriteLog("AttributionInit", "The SDK was started");
    });
}

void AttributionInit::OnConversionDataSuccess(const std::string& data) {
    WriteAttributionLog("didReceiveConversionData", data);
}

void AttributionInit::OnConversionDataFail(const std::string& error) {
    WriteAttributionLog("didReceiveConversionDataWithError", error);
}

void AttributionInit::OnAppOpenAttribution(const std::string& data) {
    WriteAttributionLog("onAppOpenAttribution", data);
}

void AttributionInit::OnAppOpenAttributionFailure(const std::string& error) {
    WriteAttributionLog("onAppOpenAttributionFailure", error);
}

void HalyardInit::OnHalyardReady() {
    Log::Info("Halyard is ready");
}

void MobileAnalyticsUserProfileReporter::ReportProfile() const {
    With<IMobileAnalyticsSdk>([this](IMobileAnalyticsSdk& sdk) {
        // Activate gave the device id as the profile id; this attribute adds the account's id to
        // that profile.
        sdk.ReportUserProfile(PlayerIdAttribute, _authService.ReportedPlayerId());
    });
}

} // namespace services
