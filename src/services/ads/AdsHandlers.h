#pragma once

#include "framework/Prelude.h"

namespace services {

/// The adapter of one advert network.
class BaseAdsHandler {
public:
    /// Is told whether the advert earned its reward.
    using ResultCallback = std::function<void(bool)>;

    virtual ~BaseAdsHandler() = default;

    virtual void Init() = 0;
    virtual bool IsRewardedAdLoaded() const = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void ShowRewardedAd(ResultCallback callback) = 0;

    Event<> AdsLoaded;

protected:
    void RiseAdsLoadedEvent() const { AdsLoaded.Invoke(); }
};

/// Adverts from the mediation SDK. It keeps one loaded, backing off while loads fail.
class AdMediationHandler final : public Owner, public BaseAdsHandler {
public:
    void Init() override;
    bool IsRewardedAdLoaded() const override;
    void LoadRewardedAd() override;
    void ShowRewardedAd(ResultCallback callback) override;

private:
    void OnInitialized();
    void OnLoadFailed();
    void Finish(bool isRewarded);

    ResultCallback _onAdViewed;
    int _retryAttempt = 0;
    bool _shouldGiveReward = false;
};

/// An adapter that needs no SDK. It never reports an advert as loaded.
class MockAdsHandler final : public BaseAdsHandler {
public:
    void Init() override {}
    bool IsRewardedAdLoaded() const override { return false; }
    void LoadRewardedAd() override { RiseAdsLoadedEvent(); }
    void ShowRewardedAd(ResultCallback callback) override { callback(true); }
};

} // namespace services
