/*
 * Picks which pop-up to offer when a host window asks. Forced ones go first, then those of the
 * current trigger, then the host window's common queue. Blockers and active tutorials hold back
 * all three. Forced pop-ups can also appear as soon as the last blocker is lifted.
 */
#include "ui/popups/PushWindowService.h"

#include "data/constants/CommonConstantsConfig.h"
#include "framework/time/ITimeService.h"
#include "ui/tutorial/TutorialService.h"

namespace ui {

PushWindowService::PushWindowService(PushWindowPrioritiesConfig& priorities, TutorialService& tutorials,
                                     data::CommonConstantsConfig& constants, ITimeService& time)
    : _priorities(priorities), _tutorials(tutorials), _constants(constants), _time(time) {}

void PushWindowService::AddCommonPush(PushWindowDto dto) {
    // Looked up before `dto` is moved away, and used both to choose the queue and to sort within
    // it.
    const PushWindowPriorityData row = RowOf(dto.Name);
    _commonQueues[row.ShowOnWindow].Add(std::move(dto), row);
}

void PushWindowService::AddCustomPush(PushWindowDto dto) {
    if (const PushWindowPriorityData row = RowOf(dto.Name); row.ExtraTrigger)
        _customQueues[*row.ExtraTrigger].Add(std::move(dto), row);
}

void PushWindowService::AddForcePush(const std::string& /*name*/, Action showAction) {
    _forcePushQueue.push_back(std::move(showAction));
}

void PushWindowService::UnblockPushes(const std::string& key) {
    _pushBlockers.erase(key);
    if (CanShowPush())
        TryShowForcePush();
}

void PushWindowService::RemoveAllBlockers() {
    _pushBlockers.clear();
    if (CanShowPush())
        TryShowForcePush();
}

bool PushWindowService::CanShowPush() const {
    return !HasPushBlockers() && !_tutorials.HasActiveTutorials();
}

void PushWindowService::TryShowNextPush(const std::string& showOnWindow) {
    // Taken before any check, so the trigger is spent even if this call shows nothing.
    const std::optional<CustomPushTrigger> trigger = std::exchange(_currentTrigger, std::nullopt);
    if (!CanShowPush() || TryShowForcePush())
        return;
    // A triggered pop-up starts the common pause as well, but a forced one does not.
    if (TryPushFromQueues(showOnWindow, trigger))
        _nextCommonPushTime = _time.UtcNow() + _constants.PushWindowCommonCooldown();
}

PushWindowPriorityData PushWindowService::RowOf(const std::string& name) const {
    if (const PushWindowPriorityData* row = _priorities.Find(name))
        return *row;
    // A name without a row gets the main window and the highest priority, with no lock or pause.
    // Having no trigger, it is dropped if added as a custom push.
    return {name, MainWindow, std::numeric_limits<int>::max(), nullptr, std::nullopt, std::nullopt};
}

bool PushWindowService::TryShowForcePush() {
    if (_forcePushQueue.empty())
        return false;
    // Leaves the queue before it runs, so an action that asks for the next pop-up does not start
    // itself again.
    const Action show = std::move(_forcePushQueue.front());
    _forcePushQueue.pop_front();
    show();
    return true;
}

bool PushWindowService::TryPushFromQueues(const std::string& showOnWindow, std::optional<CustomPushTrigger> trigger) {
    const DateTime now = _time.UtcNow();
    // Triggered pop-ups do not wait for the common pause, only for their own.
    if (trigger && _customQueues[*trigger].TryShowPush(now))
        return true;
    return _nextCommonPushTime <= now && _commonQueues[showOnWindow].TryShowPush(now);
}

} // namespace ui
