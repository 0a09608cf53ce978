#pragma once

#include "engine/core/DateTime.h"

namespace engine {

/// Frame timing and the calendar of the running engine.
class Time {
public:
    static constexpr float MaxTimeScale = 16;

    /// The scaled length of this frame, or the step's length inside a fixed step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);

    /// How far this frame lies between the last fixed step and the next, from 0 to 1.
    static float FixedStepFraction();

    /// Scaled and unscaled seconds since the engine started.
    static double Elapsed();
    static double UnscaledElapsed();

    static float TimeScale();
    static void SetTimeScale(float scale);
    static int FrameCount();

    /// The device's calendar clock: that of the installed `IClocks`, or the system's where none is installed. The
    /// game's own time is not this one, but the time service's.
    static DateTime UtcNow();

private:
    friend class Engine;
    static void BeginFrame(float realSeconds);
    static bool NextFixedStep();
};

} // namespace engine
