/*
 * Prepares assets, graphics, randomness and clocks for each test, then drives the engine in frames
 * of one fixed length. The waiting helpers all advance through RunFrames, so a test moves forward
 * only by running frames.
 */
#include "support/EngineTest.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "host/Assets.h"
#include "host/graphics/Graphics.h"

namespace tests {

using namespace engine;

std::optional<std::string> FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return std::nullopt;
}

EngineTest::EngineTest() {
    host::MountAssets();
    host::InstallHeadlessGraphics();
    Random::Seed(1);
    Platform::Install<IClocks>(Clocks);
    Clocks->BeginRun();
}

EngineTest::~EngineTest() {
    // Shut down before the check, so that an exception logged while the engine stops fails the
    // test too.
    TheEngine.Shutdown();
    EXPECT_THAT(Logs.Messages(LogLevel::Exception), ::testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        TheEngine.RunFrame(FrameSeconds);
}

void EngineTest::RunSeconds(float seconds) {
    // Rounded, because 0.02 has no exact float: 0.5 s must give 25 frames whichever side of 25 the
    // quotient falls.
    RunFrames(math::RoundToInt(seconds / FrameSeconds));
}

void EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (const double end = Time::UnscaledElapsed() + seconds; !condition(); RunFrames()) {
        if (Time::UnscaledElapsed() > end)
            Fail("Still waiting after {0} s", seconds);
    }
}

} // namespace tests
