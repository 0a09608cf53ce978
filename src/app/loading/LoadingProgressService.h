#pragma once

#include "framework/Prelude.h"

namespace services {
class ISaveLoadService;
struct AppVersionPreset;
} // namespace services

namespace app {

class LoadingRoot;

/// The milestones of start-up, in percent of the bar.
enum class LoadingProgressSteps {
    InitHardLocalization = 0,
    SetAppVersion = 1,
    CheckedInternet = 2,
    LoadedRemoteConfig = 3,
    CheckedAppVersion = 4,
    StartConfigLoading = 10,
    LoadedConfigs = 40,
    LoginDone = 45,
    GameProgressLoaded = 50,
    PoolsPrewarm = 70,
    LoadedMainScene = 90,
    LoadingCompleted = 100,
};

/// Moves the loading screen's bar and reports each milestone to analytics.
class LoadingProgressService {
public:
    INJECT(LoadingProgressService(LoadingRoot& loadingRoot));

    void SetProgress(LoadingProgressSteps step);
    /// Goes that part of the way from the value shown to the step, without reporting it.
    void SetProgress(float part01, LoadingProgressSteps to);

    void SetAppVersion(const services::AppVersionPreset& preset);
    void UpdateIsFirstSession(const services::ISaveLoadService& saveLoadService);
    Task<> HideLoading();

private:
    void Show(int progress);

    Ref<LoadingRoot> _loadingRoot;
    int _currentProgress = 0;
    std::optional<bool> _isFirstSession;
};

} // namespace app
