/*
 * Splits a step's progress into two bars, each filled from 0 to 1 between its own bounds. Init
 * must run before SetActualProgress, which reads the stored bounds.
 */
#include "meta/progression/roadmap/RoadMapStepProgress.h"

namespace meta {
namespace {

float Fill(float start, float end, float value) {
    // Equal bounds would divide by zero, so the bar is full or empty: for 5 to 5, a value of 5
    // gives 1 and 4 gives 0.
    if (math::Approximately(start, end))
        return start <= value ? 1 : 0;
    return math::Clamp01((value - start) / (end - start));
}

} // namespace

REGISTER_COMPONENT(RoadMapStepProgress)

void RoadMapStepProgress::Init(float minProgress, int currentProgress, std::optional<float> maxProgress,
                               std::optional<int> labelProgress) {
    _minProgress = minProgress;
    _currentProgress = currentProgress;
    // The -1 is a placeholder; the bar that would use it is hidden below.
    _maxProgress = maxProgress.value_or(-1);
    _label->SetText(std::to_string(labelProgress.value_or(currentProgress)));
    _nextBar->Object().SetActive(maxProgress.has_value());
}

void RoadMapStepProgress::SetActualProgress(float progress) {
    const auto current = static_cast<float>(_currentProgress);
    _prevBar->SetFillAmount(Fill(_minProgress, current, progress));
    _nextBar->SetFillAmount(Fill(current, _maxProgress, progress));
}

} // namespace meta
