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

// The progress keeps the times of things that have happened: a restore, a mining, the start of a quest day. When the
// device clock is set back they lie ahead of it, and every wait measured from them would last until the clock caught up
// again. Whoever reads such a time takes it through one of these.

/// The time of something that has happened, but no later than now.
inline DateTime NoLaterThanNow(DateTime happened, DateTime now) {
    return std::min(happened, now);
}

/// Brings a time of something that has happened back to now, as `NoLaterThanNow` does, and remembers how far it was
/// brought back. Once the clock has come back to where the time lay, the time moves on by that much again, but never
/// past now: a clock set back and then forward again counts what was waited in between once, as if it had never moved.
/// Only the running game remembers this.
class LastTimeFollower {
public:
    /// What to read in place of the stored `happened` now.
    DateTime Seen(DateTime happened, DateTime now) const {
        if (happened > now)
            return now;
        if (_setBack && now >= _setBack->Original)
            return std::min(happened + _setBack->By, now);
        return happened;
    }

    /// The same, for storing in place of `happened`.
    DateTime Follow(DateTime happened, DateTime now) {
        const DateTime seen = Seen(happened, now);
        if (happened > now)
            _setBack = SetBack{_setBack ? std::max(_setBack->Original, happened) : happened,
                               (_setBack ? _setBack->By : TimeSpan()) + (happened - now)};
        else if (_setBack && now >= _setBack->Original)
            _setBack.reset();
        return seen;
    }

private:
    struct SetBack {
        DateTime Original;
        TimeSpan By;
    };
    std::optional<SetBack> _setBack;
};

/// The start of a calendar period, such as a day or a week. One that lies ahead of now gives way to the start of the
/// period that holds now, so that the next period begins where it would have begun.
inline DateTime PeriodStartNoLaterThanNow(DateTime start, DateTime now, DateTime startOfPeriodOfNow) {
    return start > now ? startOfPeriodOfNow : start;
}

} // namespace framework
