/*
 * Passes named blocks on to the input service and gives the safe ones a deadline. A timer
 * registered in the constructor keeps calling `LiftExpired`, which removes overdue blocks the same
 * way a caller would.
 */
#include "ui/input/InputBlocker.h"

#include "services/timers/TimersUpdateService.h"
#include "ui/input/IInputService.h"

namespace ui {

InputBlocker::InputBlocker(IInputService& input, services::TimersUpdateService& timers)
    : _input(input), _timer(timers.RegisterForShortUpdate(*this, [this](TimeSpan) { LiftExpired(); })) {}

void InputBlocker::AddBlocker(const std::string& key) {
    _input.AddBlocker(key);
}

void InputBlocker::AddBlockerSafe(const std::string& key) {
    // A safe block taken at 12 seconds of running lifts at the first check from 17 on.
    _blockerEndTimes.Set(key, Time::UnscaledElapsed() + UnblockTimeout);
    AddBlocker(key);
}

void InputBlocker::RemoveBlocker(const std::string& key) {
    _input.RemoveBlocker(key);
    // Forgetting the deadline too keeps a block removed in time from being reported as expired.
    _blockerEndTimes.erase(key);
}

void InputBlocker::Dispose() {
    _timer.Reset();
}

void InputBlocker::LiftExpired() {
    for (const std::string& key : _blockerEndTimes.Keys()) {
        if (_blockerEndTimes.at(key) > Time::UnscaledElapsed())
            continue;
        Log::Error("[InputBlocker] Unblock '{0}' by timeout", key);
        RemoveBlocker(key);
    }
}

} // namespace ui
