/*
 * Activates an object and, for a positive lifetime, schedules its deactivation.
 */
#include "ui/animation/ObjectAutoDisabler.h"

#include "framework/tasks/TaskUtils.h"

namespace ui {

REGISTER_COMPONENT(ObjectAutoDisabler)

void ObjectAutoDisabler::ShowWithLifetime(std::optional<float> lifetime) {
    Object().SetActive(true);
    // Otherwise the countdown of an earlier showing would hide this one too soon.
    TaskUtils::CancelAndCreateCancellationTokenSource(_cts);
    if (const float seconds = lifetime.value_or(_autoDisableTime); seconds > 0)
        Launch(TaskUtils::CallWithDelay(seconds, [this] { Disable(); }, _cts.Token()));
}

void ObjectAutoDisabler::Disable() {
    Object().SetActive(false);
}

void ObjectAutoDisabler::OnDisable() {
    // A countdown must not outlast the showing that started it.
    TaskUtils::CancelAndCreateCancellationTokenSource(_cts);
}

} // namespace ui
