#pragma once

#include "framework/time/KeptTime.h"

namespace framework {

/// The one source of game time.
class ITimeService {
public:
    virtual ~ITimeService() = default;

    /// Both durations are 0 while time is stopped.
    virtual float DeltaTime() const = 0;
    virtual float FixedDeltaTime() const = 0;
    /// The game's own time, which no setting of the device clock moves within a boot of the machine.
    virtual DateTime UtcNow() const = 0;
    virtual float TimeScale() const = 0;
    virtual int FrameCount() const = 0;
    /// The game day begins at a configured hour, not at midnight.
    virtual DateTime StartOfGameDay() const = 0;

    virtual void SetTimeScale(float scale) = 0;
    virtual void StopTime() = 0;
    virtual void ResumeTime(float timeScale) = 0;
    virtual void ResetTimeScale() = 0;

    /// Goes on from the later of the installation's time and what a copy of the progress kept, never back.
    virtual void Resume(const KeptTime& kept) = 0;
    /// What `UtcNow` would read after `Resume` with `kept`, now.
    virtual DateTime ResumedNow(const KeptTime& kept) const = 0;
    /// What a progress keeps of the game's time now.
    virtual KeptTime Keep() const = 0;
    /// Keeps `kept`, which `Keep` gave for a save, in the installation's own record too, from which the next start goes
    /// on whatever copy of the progress it then reads. A record that cannot be written is logged, not thrown.
    virtual void Record(const KeptTime& kept) = 0;
};

/// Lets the time cheats move the clock for the rest of the run.
class ITimeService_Debug : public ITimeService {
public:
    virtual TimeSpan UtcNowOffset() const = 0;
    virtual void IncreaseUtcNowOffset(TimeSpan offset) = 0;
};

// The progress keeps the times of things that have happened: a restore, a mining, the start of a quest day. The game's
// time never goes back, but a progress may still hold times ahead of it: one written where a clock ran ahead before
// the game kept its own time, an edited one, or one from a run whose time cheats were later undone. Every wait measured
// from such a time would last until the game's time caught up. Whoever reads one takes it through one of these.

/// The time of something that has happened, but no later than now.
inline DateTime NoLaterThanNow(DateTime happened, DateTime now) {
    return std::min(happened, now);
}

/// The start of a calendar period, such as a day or a week. One that lies ahead of now gives way to the start of the
/// period that holds now, so that the next period begins where it would have begun.
inline DateTime PeriodStartNoLaterThanNow(DateTime start, DateTime now, DateTime startOfPeriodOfNow) {
    return start > now ? startOfPeriodOfNow : start;
}

/// The next time of something that comes back every `period`, such as the day's new deals or the end of a cooldown.
/// One that lies more than a period ahead of now was never set by the game's time, and gives way to `setNow`, the
/// time that setting it now would give.
inline DateTime NextTimeWithinPeriod(DateTime next, DateTime now, TimeSpan period, DateTime setNow) {
    return next > now && next - now > period ? setNow : next;
}

} // namespace framework
