/*
 * Drives the mediation SDK for one rewarded advert at a time. Init starts the SDK; its ready event
 * adds the other listeners and asks for the first load. A show parks the caller's callback, the
 * reward event only raises a flag, and the hidden or display-failed event settles the callback and
 * loads the next advert.
 */
#include "services/ads/AdsHandlers.h"

#include "engine/platform/AdMediationSdk.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "framework/tasks/TaskUtils.h"

namespace services {
namespace {

constexpr int MaxBackOffExponent = 6;

IAdMediationSdk& Sdk() {
    return Platform::Get<IAdMediationSdk>();
}

const std::string& RewardedId() {
    return Platform::Get<Settings>().RewardedAdUnitId;
}

} // namespace

void AdMediationHandler::Init() {
    Listen(Sdk().Initialized, [this] { OnInitialized(); });
    Sdk().Initialize(Platform::Get<Settings>().AdsSdkKey);
}

bool AdMediationHandler::IsRewardedAdLoaded() const {
    return Sdk().IsRewardedAdReady(RewardedId());
}

void AdMediationHandler::LoadRewardedAd() {
    Sdk().LoadRewardedAd(RewardedId());
}

void AdMediationHandler::ShowRewardedAd(ResultCallback callback) {
    if (_onAdViewed) {
        // One advert pays one request.
        callback(false);
        return;
    }
    _shouldGiveReward = false;
    _onAdViewed = std::move(callback);
    Sdk().ShowRewardedAd(RewardedId());
}

void AdMediationHandler::OnInitialized() {
    Log::Info("[AdMediationHandler] The SDK is initialised");
    Listen(Sdk().Loaded, [this] {
        _retryAttempt = 0;
        RiseAdsLoadedEvent();
    });
    Listen(Sdk().LoadFailed, [this] { OnLoadFailed(); });
    Listen(Sdk().RewardReceived, [this] { _shouldGiveReward = true; });
    Listen(Sdk().Hidden, [this] { Finish(_shouldGiveReward); });
    Listen(Sdk().DisplayFailed, [this] { Finish(false); });
    LoadRewardedAd();
}

void AdMediationHandler::OnLoadFailed() {
    _retryAttempt = std::min(_retryAttempt + 1, MaxBackOffExponent);
    // The delay doubles with each failure in a row: 2, 4, 8, 16, 32, then 64 until a load succeeds
    // and resets the count.
    Launch(TaskUtils::CallWithDelay(static_cast<float>(1 << _retryAttempt), [this] { LoadRewardedAd(); }));
}

void AdMediationHandler::Finish(bool isRewarded) {
    // Emptied before the call, so the callback may request another advert at once and a repeated
    // closing event finds nothing to call.
    if (const ResultCallback callback = std::exchange(_onAdViewed, nullptr))
        callback(isRewarded);
    LoadRewardedAd();
}

} // namespace services
