/*
 * Checks how coroutines are resumed, cancelled and failed while the test steps the frames. A task
 * runs to its first wait as soon as it is called, and the helpers report through pointers to the
 * test's own locals, which can still be read when a task or its owner is gone.
 */
#include "engine/core/Time.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Owner.h"
#include "engine/tasks/Waits.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using TaskTest = tests::EngineTest;

Task<> Append(Task<int> value, std::vector<int>* seen) {
    seen->push_back(co_await value);
}

Task<> FailNextFrame() {
    co_await NextFrame();
    Fail("boom");
}

struct Counter : Owner {
    Task<> Count(int* frames, Action eachFrame = [] {}) {
        for (;;) {
            co_await NextFrame();
            ++*frames;
            eachFrame();
        }
    }
};

TEST_F(TaskTest, CompletionResumesEveryAwaiterInsideTheCall) {
    CompletionSource<int> source;
    std::vector<int> seen;
    const Task<> first = Append(source.Wait(), &seen);
    // Dropping the Task ends its coroutine, which is why three waits yield only two sevens.
    static_cast<void>(Append(source.Wait(), &seen));
    const Task<> third = Append(source.Wait(), &seen);

    EXPECT_TRUE(source.TrySetResult(7));
    EXPECT_FALSE(source.TrySetResult(8));
    EXPECT_EQ(seen, (std::vector{7, 7}));
    EXPECT_EQ(source.Wait().Result(), 7);
}

TEST_F(TaskTest, DelaysFollowTheirClockAndToken) {
    CancellationSource cancellation;
    Time::SetTimeScale(0);
    Task<> scaled = Delay(0.1f);
    Task<> unscaled = DelayUnscaled(0.1f);
    Task<bool> cancelled = SuppressCancellation(Delay(0.1f, cancellation.Token()));
    cancellation.Cancel();

    // Four frames fall short of 0.1 seconds and the fifth reaches it, so a frame lasts about 0.02.
    // At time scale 5 a single frame is then enough for the scaled delay.
    RunFrames(4);
    EXPECT_FALSE(unscaled.IsDone());
    RunFrames(1);
    EXPECT_TRUE(unscaled.IsDone());
    EXPECT_TRUE(cancelled.Result());
    EXPECT_FALSE(scaled.IsDone());

    Time::SetTimeScale(5);
    RunFrames(1);
    EXPECT_TRUE(scaled.IsDone());
}

TEST_F(TaskTest, FailuresReachTheAwaiterOrTheLog) {
    EXPECT_FAILS_WITH(Await(WhenAll(Delay(0.1f), FailNextFrame())), "boom");
    EXPECT_FALSE(Logs.Contains("boom"));

    // Nobody awaits this one, so its failure goes to the log, while the awaited failure above went
    // to the awaiter alone.
    Forget(FailNextFrame());
    RunFrames();
    EXPECT_THAT(Logs.Messages(LogLevel::Exception), testing::ElementsAre("boom"));
    Logs.Clear();
}

TEST_F(TaskTest, AMemberCoroutineNeverResumesOnADeadObject) {
    int launched = 0;
    int awaitedElsewhere = 0;
    auto counter = std::make_unique<Counter>();
    counter->Launch(counter->Count(&launched));
    // Not launched by the counter, yet as its member coroutine it ends with it as well: both
    // counts stop at 2 and this wait reports a cancellation.
    Task<bool> wasCancelled = SuppressCancellation(counter->Count(&awaitedElsewhere));

    RunFrames(2);
    counter.reset();
    RunFrames(2);
    EXPECT_EQ(launched, 2);
    EXPECT_EQ(awaitedElsewhere, 2);
    EXPECT_TRUE(wasCancelled.Result());
}

TEST_F(TaskTest, ATaskMayEndItsOwnOwner) {
    int frames = 0;
    Counter counter;
    // Retire is called from within the running coroutine, which then counts no further frame.
    counter.Launch(counter.Count(&frames, [&] { counter.Retire(); }));
    RunFrames(3);
    EXPECT_EQ(frames, 1);
}

TEST_F(TaskTest, FixedStepsFollowTheTimeScale) {
    int steps = 0;
    const Subscription counting = TheEngine.On(Phase::FixedUpdate, [&] { ++steps; });
    // At scale 1 there is one step per frame. Scale 99 would ask for 9900 steps but is held to 16
    // a frame, 1600 in all. The tolerance of 1 allows for time left over between steps.
    for (const auto& [scale, expected] : {std::pair{1.0f, 100}, {0.0f, 0}, {2.5f, 250}, {99.0f, 1600}}) {
        steps = 0;
        Time::SetTimeScale(scale);
        RunFrames(100);
        EXPECT_NEAR(steps, expected, 1) << scale;
    }
}

} // namespace
} // namespace engine
