#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "framework/Prelude.h"

namespace meta {

/// One step's piece of a long progress bar: its number, the half that leads up to it and the half that leads on.
class RoadMapStepProgress final : public Component {
public:
    static constexpr bool NeedsRect = true;

    /// Without `maxProgress` nothing leads on. The label shows `labelProgress`, or else `currentProgress`.
    void Init(float minProgress, int currentProgress, std::optional<float> maxProgress = {},
              std::optional<int> labelProgress = {});
    void SetActualProgress(float progress);

    int CurrentProgress() const { return _currentProgress; }
    /// Whether the bar has reached the step.
    bool MaxProgress() const { return _prevBar->FillAmount() >= 1; }

    Ref<Image> LabelImage;

private:
    Ref<Label> _label;
    Ref<Image> _prevBar;
    Ref<Image> _nextBar;
    int _currentProgress = 0;
    float _minProgress = 0;
    float _maxProgress = -1;

    FIELDS(LabelImage, _label, _prevBar, _nextBar)
};

} // namespace meta
