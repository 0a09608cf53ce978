/*
 * Turns real frame lengths into scaled game time and fixed steps. `BeginFrame` adds the scaled
 * frame to a backlog, and `NextFixedStep` is then meant to be called until it returns false,
 * taking one step off the backlog each time it returns true. The final false also makes
 * `DeltaTime` report the frame's length again instead of the step's.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/Platform.h"

#include <chrono>

namespace engine {
namespace {

// After a stall the game slows down rather than running a burst of fixed steps.
constexpr float LongestScaledFrame = 1.0f / 3;
// Frames of exactly one step must not lose a step to rounding.
constexpr double StepTolerance = 1e-6;

struct Timing {
    float Scale = 1;
    float FixedStep = 0.02f;
    float Delta = 0;
    float UnscaledDelta = 0;
    double Elapsed = 0;
    double UnscaledElapsed = 0;
    double NotYetStepped = 0;
    int Frame = 0;
    bool IsInFixedStep = false;
};

} // namespace

float Time::DeltaTime() {
    const auto& timing = Local<Timing>();
    return timing.IsInFixedStep ? timing.FixedStep : timing.Delta;
}

float Time::UnscaledDeltaTime() {
    return Local<Timing>().UnscaledDelta;
}

float Time::FixedDeltaTime() {
    return Local<Timing>().FixedStep;
}

void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negation so that NaN fails too. A step of zero would never use up the backlog,
    // and the stepping would not end.
    if (!(seconds > 0))
        Fail("The fixed step must be longer than zero");
    Local<Timing>().FixedStep = seconds;
}

float Time::FixedStepFraction() {
    const auto& timing = Local<Timing>();
    // The backlog can fall just below zero through the tolerance, or exceed a step before the
    // steps have run, hence the clamp.
    return math::Clamp01(static_cast<float>(timing.NotYetStepped) / timing.FixedStep);
}

double Time::Elapsed() {
    return Local<Timing>().Elapsed;
}

double Time::UnscaledElapsed() {
    return Local<Timing>().UnscaledElapsed;
}

float Time::TimeScale() {
    return Local<Timing>().Scale;
}

void Time::SetTimeScale(float scale) {
    // Limits the scale to 0 through `MaxTimeScale`: 20 becomes 16, and a negative scale becomes 0.
    Local<Timing>().Scale = math::Clamp01(scale / MaxTimeScale) * MaxTimeScale;
}

int Time::FrameCount() {
    return Local<Timing>().Frame;
}

DateTime Time::UtcNow() {
    if (const IClocks* clocks = Platform::Find<IClocks>())
        return clocks->UtcNow();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The count is in units of 100 nanoseconds.
    return DateTime::UnixEpoch() + TimeSpan{std::chrono::nanoseconds(sinceEpoch).count() / 100};
}

void Time::BeginFrame(float realSeconds) {
    auto& timing = Local<Timing>();
    ++timing.Frame;
    timing.UnscaledDelta = realSeconds;
    // The cap comes before the scale and leaves unscaled time alone. A one-second stall at scale 1
    // adds a third of a second, or 16 steps of 0.02 with a remainder.
    timing.Delta = std::min(realSeconds, LongestScaledFrame) * timing.Scale;
    timing.UnscaledElapsed += realSeconds;
    timing.Elapsed += timing.Delta;
    timing.NotYetStepped += timing.Delta;
}

bool Time::NextFixedStep() {
    auto& timing = Local<Timing>();
    // With steps of 0.02, a backlog of 0.05 gives two steps and leaves about 0.01. At scale 0 no
    // step runs, whatever is left over.
    timing.IsInFixedStep = timing.Scale > 0 && timing.NotYetStepped + StepTolerance >= timing.FixedStep;
    if (timing.IsInFixedStep)
        timing.NotYetStepped -= timing.FixedStep;
    return timing.IsInFixedStep;
}

} // namespace engine
