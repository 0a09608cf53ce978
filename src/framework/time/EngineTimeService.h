#pragma once

#include "framework/time/ITimeService.h"

namespace framework {

/// The game's time is the latest moment it has shown plus the real time since, read from the machine's boot clock,
/// which nobody can set and which goes on while the machine sleeps. Within a run that is all it reads, so a device
/// clock set forward or back moves nothing.
///
/// The progress keeps the latest moment with the boot and the boot clock's reading then. A start on the same boot goes
/// on from there by the boot clock, whatever the device clock did meanwhile. After a reboot, or with a progress that
/// another machine wrote, the boot clock says nothing of the time between: the game's time is then the later of the
/// latest moment and the device clock, so it never goes back, and a clock set forward before a reboot is believed.
class EngineTimeService final : public ITimeService_Debug {
public:
    /// Until a progress is resumed, the time runs from the device clock as it reads now.
    EngineTimeService();

    /// Takes the constant `ShiftOfGameDayStart`; until then the game day begins at midnight UTC.
    void Init(TimeSpan shiftOfGameDayStart) { _shiftOfGameDayStart = shiftOfGameDayStart; }

    float DeltaTime() const override;
    float FixedDeltaTime() const override;
    DateTime UtcNow() const override;
    float TimeScale() const override;
    int FrameCount() const override;
    DateTime StartOfGameDay() const override;

    void SetTimeScale(float scale) override;
    void StopTime() override;
    void ResumeTime(float timeScale) override;
    void ResetTimeScale() override;

    void Resume(const KeptTime& kept) override;
    DateTime ResumedNow(const KeptTime& kept) const override;
    /// The debug offset is left out: it lasts only for the run.
    KeptTime Keep() const override;

    TimeSpan UtcNowOffset() const override { return _utcNowOffset; }
    void IncreaseUtcNowOffset(TimeSpan offset) override { _utcNowOffset += offset; }

private:
    /// Without the debug offset.
    DateTime GameNow() const;
    DateTime GameNowResumedFrom(const KeptTime& kept) const;

    std::string _bootId;
    /// A moment of the game's time and the boot clock's reading at it.
    DateTime _shown;
    TimeSpan _bootClockAtShown;
    /// What was shown before the first progress was resumed was the device clock, which the progress may correct.
    bool _hasResumed = false;
    TimeSpan _shiftOfGameDayStart;
    TimeSpan _utcNowOffset;
    bool _paused = false;
};

} // namespace framework
