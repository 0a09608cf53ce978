#pragma once

#include "ui/bars/ProgressBar.h"
#include "ui/bars/SoulsProgressData.h"

namespace ui {

/// The souls bar of a unit card, which lights up when the unit can be promoted.
class SoulsProgressBar final : public Component {
public:
    static constexpr bool NeedsRect = true;

    void SetProgress(const SoulsProgressData& data);

private:
    Ref<UiProgressBar> _progressBar;
    Ref<SceneObject> _fullProgressVfx;

    FIELDS(_progressBar, _fullProgressVfx)
};

} // namespace ui
