#pragma once

#include "data/unlocks/UnlocksFactory.h"
#include "framework/time/EngineTimeService.h"
#include "services/ads/IAdsService.h"
#include "services/progress/PlayerProgress.h"

namespace tests {

/// A new progress that is never stored. It records each request to save as "Reason: info".
class FakeSaves final : public services::ISaveLoadService {
public:
    FakeSaves() { _progress->Repair(engine::Time::UtcNow()); }

    services::PlayerProgress& Progress() const override { return *_progress; }
    bool IsProgressLoaded() const override { return true; }
    engine::Task<> LoadProgress() override { return {}; }
    engine::Task<> DeleteProgress() override { return {}; }
    void Dispose() override {}
    void SaveProgress(services::SaveReason reason, const std::string& info) override {
        Requests.push_back(fmt::format("{0}: {1}", reason, info));
    }

    std::vector<std::string> Requests;

private:
    std::unique_ptr<services::PlayerProgress> _progress = std::make_unique<services::PlayerProgress>();
};

/// Adverts that are always there and always watched to the end.
class FakeAds final : public services::IAdsService {
public:
    bool IsAdsLoaded() const override { return true; }
    bool IsNoAdsActive() const override { return HasNoAds; }
    void LoadAd() override {}
    engine::Task<bool> CheckBoughtOrShowRewardedAd(services::AdRewardType) override { co_return true; }

    bool HasNoAds = false;
};

/// A member for a fixture that needs a progress. Sections save to it, and unlock conditions look at it.
struct FakeProgress {
    FakeProgress() {
        services::BaseSaveData::SetSaveAction(Saves);
        data::UnlocksFactory::SetInstance(Unlocks);
    }
    ~FakeProgress() {
        engine::Hooks::Forget(&Saves);
        engine::Hooks::Forget(&Unlocks);
    }

    services::PlayerProgress* operator->() const { return &Saves.Progress(); }

    FakeSaves Saves;
    FakeAds Ads;
    framework::EngineTimeService Clock;
    data::UnlocksFactory Unlocks{Saves, Clock, Ads};
};

} // namespace tests
