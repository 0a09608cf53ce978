#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "playtest/driver/VirtualClocks.h"

#include <gmock/gmock.h>

#include <optional>

/// Expects the statement to throw an exception whose message contains the text. The statement runs once, also when
/// the expectation fails, so that a start of the game that fails is not started again to describe the failure.
#define EXPECT_FAILS_WITH(statement, text)                                                                             \
    EXPECT_THAT(::tests::FailureOf([&] { statement; }), ::testing::Optional(::testing::HasSubstr(text)))

namespace tests {

/// The message of the exception that `action` throws, or none when it throws none.
std::optional<std::string> FailureOf(const std::function<void()>& action);

/// A running engine with the real assets mounted, a seeded random source and virtual clocks that start at
/// 2027-01-04 12:00 UTC and follow the frames. A logged exception fails the test unless it clears `Logs`.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float FrameSeconds = 0.02f;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// Runs frames until the condition holds; throws if that takes longer than `seconds`.
    void RunUntil(const std::function<bool()>& condition, float seconds = 60);

    template <class T>
    T Await(engine::Task<T> task) {
        RunUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    /// Lets that much time pass on every clock without running frames.
    void SleepHours(double hours) { Clocks->Sleep(engine::TimeSpan::FromHours(hours)); }

    engine::LogCapture Logs;
    engine::Engine TheEngine;
    const std::shared_ptr<playtest::VirtualClocks> Clocks =
        std::make_shared<playtest::VirtualClocks>(engine::DateTime::FromParts(2027, 1, 4, 12));
};

} // namespace tests
