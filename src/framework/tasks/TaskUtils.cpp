/*
 * Small helpers for delayed calls and for renewing a cancellation source.
 */
#include "framework/tasks/TaskUtils.h"

namespace framework {

Task<> TaskUtils::CallWithDelay(float seconds, Action action, CancellationToken token) {
    co_await Delay(seconds, std::move(token));
    action();
}

void TaskUtils::CancelAndCreateCancellationTokenSource(CancellationSource& cts) {
    // Cancelled before the assignment, while `cts` still refers to the old source.
    cts.Cancel();
    cts = CancellationSource();
}

} // namespace framework
