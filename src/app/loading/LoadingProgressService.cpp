/*
 * Keeps the percentage that the loading screen shows and passes each change on to it. Milestones
 * are also reported to analytics, whereas steps between milestones only move the bar.
 */
#include "app/loading/LoadingProgressService.h"

#include "app/loading/LoadingRoot.h"
#include "services/analytics/StatisticsService.h"
#include "services/progress/PlayerProgress.h"

namespace app {

LoadingProgressService::LoadingProgressService(LoadingRoot& loadingRoot) : _loadingRoot(loadingRoot) {}

void LoadingProgressService::SetProgress(LoadingProgressSteps step) {
    Show(static_cast<int>(step));

    // Milestones reached before UpdateIsFirstSession has run are reported with this text.
    const char* session = "<no data>";
    if (_isFirstSession)
        session = *_isFirstSession ? "isFirst" : "isRepeated";
    services::StatisticsService::ReportGameLoading(_currentProgress, session);
}

void LoadingProgressService::SetProgress(float part01, LoadingProgressSteps to) {
    // The start is the value last shown, so calls build on each other: from 10 towards 40, a part
    // of 0.5 gives 25, and a second 0.5 gives 32.
    Show(math::TruncateToInt(math::Lerp(static_cast<float>(_currentProgress), static_cast<float>(to), part01)));
}

void LoadingProgressService::SetAppVersion(const services::AppVersionPreset& preset) {
    _loadingRoot->SetAppVersion(preset);
}

void LoadingProgressService::UpdateIsFirstSession(const services::ISaveLoadService& saveLoadService) {
    const services::PlayerProgress& progress = saveLoadService.Progress();
    // Either sign is enough: no completed tutorial, or a registration date still at its default.
    _isFirstSession =
        progress.Tutorials.GetCompletedTutorials().empty() || progress.Player.RegistrationDate == DateTime();
}

Task<> LoadingProgressService::HideLoading() {
    return _loadingRoot->Hide();
}

void LoadingProgressService::Show(int progress) {
    _currentProgress = progress;
    _loadingRoot->SetProgress(progress);
}

} // namespace app
