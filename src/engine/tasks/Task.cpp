/*
 * Tracks whether a coroutine is running, waiting or done, and from that decides who frees its
 * frame. A waiting coroutine can be destroyed on the spot, while a running one is marked and
 * destroyed at its next suspension.
 */
#include "engine/tasks/Task.h"

#include "engine/core/Error.h"

namespace engine::detail {

void TaskState::unhandled_exception() noexcept {
    Failure = std::current_exception();
}

void TaskState::Suspend() noexcept {
    IsRunning = false;
    if (IsOrphaned)
        Self.destroy();
}

void TaskState::Resume() {
    IsRunning = true;
    Self.resume();
}

void TaskState::ThrowIfOwnerIsGone() const {
    if (OwnerLife.IsSet() && !OwnerLife.Target())
        throw OperationCanceled();
}

void TaskState::RethrowFailure() const {
    if (Failure)
        std::rethrow_exception(Failure);
}

void TaskState::Abandon() noexcept {
    Awaiter = nullptr;
    if (IsRunning)
        IsOrphaned = true;
    else
        Self.destroy();
}

std::coroutine_handle<> TaskState::Finished() noexcept {
    IsDone = true;
    // Read before `Suspend`, which may free this very state.
    TaskState* const awaiter = Awaiter;
    Suspend();
    if (!awaiter)
        return std::noop_coroutine();
    // Control passes straight to the awaiter's handle without `Resume`, so the flag is set here.
    awaiter->IsRunning = true;
    return awaiter->Self;
}

void FailUnfinishedTask() {
    Fail("The task has not finished");
}

} // namespace engine::detail
