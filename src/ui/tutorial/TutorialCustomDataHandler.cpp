/*
 * Puts a step's restrictions on the game when it starts and lifts them when it stops. The click
 * path allowed at the start is remembered under the step's id, so the stop releases exactly that
 * path without looking for the target again. StartStep and StopStep are therefore to be called in
 * pairs with the same step.
 */
#include "ui/tutorial/TutorialCustomDataHandler.h"

#include "framework/tasks/TaskUtils.h"
#include "ui/input/IInputService.h"
#include "ui/tutorial/TutorialTargetObjectFinder.h"

#include <algorithm>

namespace ui {

void TutorialCustomDataHandler::StartStep(const TutorialData& step, CancellationToken token, Action onTimeout) {
    const TutorialCustomData& options = step.CustomData;
    if (step.IsRequireClick || options.IsBlockInput()) {
        if (const std::optional<std::string> path = TryGetButtonPath(step))
            _inputService.AllowClickFor(_allowedPaths[step.StrId] = *path);
    }
    Time::SetTimeScale(options.TimeScale());
    if (options.HasTimeOut())
        Launch(TaskUtils::CallWithDelay(options.Timeout() * options.TimeScale(), std::move(onTimeout), token));
}

void TutorialCustomDataHandler::StopStep(const TutorialData& step) {
    if (const auto released = _allowedPaths.extract(step.StrId)) {
        const auto isSamePath = [&](const auto& other) { return other.second == released.mapped(); };
        // The step's own entry is already out of the map here, so what is left belongs to other
        // steps. If two running steps allow the same button, stopping the first keeps it clickable
        // for the second.
        if (std::ranges::none_of(_allowedPaths, isSamePath))
            _inputService.DisallowClickFor(released.mapped());
    }
    Time::SetTimeScale(1);
}

std::optional<std::string> TutorialCustomDataHandler::TryGetButtonPath(const TutorialData& step) const {
    if (step.CustomData.IsBlockInput())
        return "<Input_Blocked_By_Tutorial_" + step.StrId + ">";
    if (!step.HasTargetPath())
        return std::nullopt;
    if (!TutorialTargetObjectFinder::IsPatternPath(step.TargetPath))
        return step.TargetPath;
    const SceneObject* target = _targetObjectFinder.FindTargetObject(step.TargetPath);
    return target ? std::optional(ButtonPath(*target)) : std::nullopt;
}

} // namespace ui
