/*
 * Draws the loading state as a filled image and a localized percentage, and finally fades the
 * whole canvas group out.
 */
#include "app/loading/LoadingRoot.h"

#include "engine/tween/Tween.h"
#include "services/remote/AppVersionChecker.h"

namespace app {

REGISTER_COMPONENT(LoadingRoot)

void LoadingRoot::OnAwake() {
    _appVersion->SetText("");
    _loadingProgress->SetKey("#loading_progress");
}

void LoadingRoot::SetProgress(int progress) {
    // The cast keeps the fraction: 45 gives 0.45, where integer division would give 0.
    _progressImage->SetFillAmount(static_cast<float>(progress) / 100);
    _loadingProgress->SetParameter(progress).Localize();
}

void LoadingRoot::SetAppVersion(const services::AppVersionPreset& preset) {
    _appVersion->SetText(preset.GetInfo());
}

Task<> LoadingRoot::Hide() {
    const auto setAlpha = [this](float alpha) { _canvasGroup->SetAlpha(alpha); };
    co_await Tween::Value(*this, _canvasGroup->Alpha(), 0.0f, HideDuration, setAlpha)
        .SetDelay(HideDelay)
        .SetUnscaled()
        .Wait();
    // Reached only after the delay and the fade, one second with the default fields.
    Object().SetActive(false);
}

} // namespace app
