#pragma once

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <vector>

namespace engine {

// Each of these throws `OperationCanceled` once its token is cancelled.

/// Resumes in a later frame than this one.
Task<> NextFrame(CancellationToken token = {});
/// Resumes in the next task pass, which may still be this frame's.
Task<> Yield(CancellationToken token = {});
Task<> NextFixedStep(CancellationToken token = {});
Task<> EndOfFrame(CancellationToken token = {});

/// Waits that long in game time, which stands still at time scale 0. The frame of the call does not count.
Task<> Delay(float seconds, CancellationToken token = {});
Task<> DelayUnscaled(float seconds, CancellationToken token = {});

/// Tests the condition in every task pass, starting with the next one.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

/// Waits for every task, then throws the first failure among them, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class... More>
Task<> WhenAll(Task<> first, More... more) {
    std::vector<Task<>> tasks;
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(more)), ...);
    return WhenAll(std::move(tasks));
}

/// Awaits the task and tells whether it was cancelled, instead of throwing.
Task<bool> SuppressCancellation(Task<> task);

} // namespace engine
