#pragma once

#include "data/localization/TextWrapper.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"

namespace services {
struct AppVersionPreset;
}

namespace app {

/// The loading screen, which covers the game from its start until the main menu is ready.
class LoadingRoot final : public Component {
public:
    /// In percent.
    void SetProgress(int progress);
    void SetAppVersion(const services::AppVersionPreset& preset);
    /// Fades out and deactivates the screen.
    Task<> Hide();

    float HideDelay = 0.5f;
    float HideDuration = 0.5f;

private:
    void OnAwake() override;

    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _progressImage;
    Ref<data::TextWrapper> _loadingProgress;
    Ref<Label> _appVersion;

    FIELDS(_canvasGroup, _progressImage, _loadingProgress, _appVersion, HideDelay, HideDuration)
};

} // namespace app
