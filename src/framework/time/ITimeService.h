#pragma once

#include "framework/Prelude.h"

namespace framework {

/// The one source of game time.
class ITimeService {
public:
    virtual ~ITimeService() = default;

    /// Both durations are 0 while time is stopped.
    virtual float DeltaTime() const = 0;
    virtual float FixedDeltaTime() const = 0;
    virtual DateTime UtcNow() const = 0;
    virtual float TimeScale() const = 0;
    virtual int FrameCount() const = 0;
    /// The game day begins at a configured hour, not at midnight.
    virtual DateTime StartOfGameDay() const = 0;

    virtual void SetTimeScale(float scale) = 0;
    virtual void StopTime() = 0;
    virtual void ResumeTime(float timeScale) = 0;
    virtual void ResetTimeScale() = 0;
};

/// Lets the time cheats move the clock for the rest of the run.
class ITimeService_Debug : public ITimeService {
public:
    virtual TimeSpan UtcNowOffset() const = 0;
    virtual void IncreaseUtcNowOffset(TimeSpan offset) = 0;
};

} // namespace framework
