/*
 * Turns the passes of the engine loop into awaitable tasks. Each phase used here has a signal
 * fired by its pass, and the frame, time and condition waits are loops over the signal of the task
 * pass. Tokens are tested around those waits, so a cancelled task ends when its pass next comes,
 * not at the moment of cancelling.
 */
#include "engine/tasks/Waits.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tasks/Signal.h"

namespace engine {
namespace {

template <Phase Pass>
struct LoopSignal {
    Signal Reached;
    Subscription OnPass = Engine::Current().On(Pass, [this] { Reached.Fire(); });
};

template <Phase Pass>
Signal& Next() {
    return Local<LoopSignal<Pass>>().Reached;
}

// The signal lives as long as the engine, so a pointer to it outlives the wait.
Task<> WaitFor(Signal* signal, CancellationToken token) {
    // Thrown inside the coroutine, so a token cancelled beforehand gives the caller a finished
    // task that throws when awaited.
    token.ThrowIfCancelled();
    co_await *signal;
    token.ThrowIfCancelled();
}

Task<> WaitSeconds(float seconds, float (*frameSeconds)(), CancellationToken token) {
    // Sums of frame times fall a hair short of the round figure they stand for.
    constexpr double tolerance = 1e-6;
    co_await NextFrame(token);
    double waited = frameSeconds();
    // For 0.3 s at 0.1 s a frame, three frames sum to about 0.3000000045, just under the float 0.3
    // at about 0.3000000119. Without the tolerance the wait would take a fourth frame.
    while (waited + tolerance < seconds) {
        co_await Next<Phase::Tasks>();
        token.ThrowIfCancelled();
        waited += frameSeconds();
    }
}

} // namespace

Task<> NextFrame(CancellationToken token) {
    const int frame = Time::FrameCount();
    // One pass may not be enough, as the next one can still belong to the frame of the call.
    while (Time::FrameCount() == frame)
        co_await Yield(token);
}

Task<> Yield(CancellationToken token) {
    return WaitFor(&Next<Phase::Tasks>(), std::move(token));
}

Task<> NextFixedStep(CancellationToken token) {
    return WaitFor(&Next<Phase::FixedTasks>(), std::move(token));
}

Task<> EndOfFrame(CancellationToken token) {
    return WaitFor(&Next<Phase::EndOfFrame>(), std::move(token));
}

Task<> Delay(float seconds, CancellationToken token) {
    return WaitSeconds(seconds, Time::DeltaTime, std::move(token));
}

Task<> DelayUnscaled(float seconds, CancellationToken token) {
    return WaitSeconds(seconds, Time::UnscaledDeltaTime, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    do {
        co_await Next<Phase::Tasks>();
        token.ThrowIfCancelled();
    } while (!condition());
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstFailure;
    // The tasks are already running, so awaiting them in turn takes no longer than the slowest.
    // "First" therefore means first in the list, not first in time, and a cancellation counts as a
    // failure too.
    for (Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

Task<bool> SuppressCancellation(Task<> task) {
    try {
        co_await task;
    } catch (const OperationCanceled&) {
        co_return true;
    }
    co_return false;
}

} // namespace engine
