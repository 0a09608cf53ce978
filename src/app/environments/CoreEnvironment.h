#pragma once

#include "app/loading/LoadingProgressService.h"
#include "framework/environments/LatticeEnvironment.h"

namespace app {

/// The second stage of start-up: everything that needs no main scene, up to the saved progress.
class CoreEnvironment final : public LatticeEnvironment {
public:
    EEnvironmentType EnvironmentType() const override { return EEnvironmentType::Core; }
    void OnEnvironmentComplete() override;

private:
    void FillModules() override;
    Task<> Load(ProgressNode progressNode) override;

    Task<> DoPreLoadSteps();
    void LoadHardLocalization();
    Task<> WaitForInternet();
    Task<> LoadRemoteConfig();
    Task<> WaitForCheckAppVersion();
    Task<> LoadConfigsWithProgressBar();
    Task<> Login(Task<> onlineServices);
    Task<> LoadGameProgress();
    Task<bool> TryLoadProgress();
    void ResolvePriceDependencies();
    void Report(LoadingProgressSteps step);
};

} // namespace app
