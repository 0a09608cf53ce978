#pragma once

#include "framework/time/ITimeService.h"

namespace framework {

/// The game's time is the latest moment it has shown plus the real time since, read from the machine's boot clock,
/// which nobody can set and which goes on while the machine sleeps. Within a run that is all it reads, so a device
/// clock set forward or back moves nothing.
///
/// The installation keeps its own record of that moment beside the saves, with the boot and the boot clock's reading
/// then, and reads it before any progress. A start on the same boot goes on from it by the boot clock, whatever the
/// device clock did meanwhile. After a reboot the boot clock says nothing of the time between: the game's time is then
/// the later of the record's moment and the device clock, so it never goes back, and a clock set forward before a
/// reboot is believed.
///
/// Each copy of the progress keeps the same, but a copy comes from outside, from the cloud, another boot or another
/// machine. It can only take the time further: by the boot clock when it was kept on this boot, otherwise to its
/// moment, and never to the device clock. The device clock is believed only at a start where neither the record nor
/// the progress it reads was kept on this boot, as after a reboot or on a new installation.
class EngineTimeService final : public ITimeService_Debug {
public:
    /// Goes on from the installation's record. Without one, the time runs from the device clock as it reads now, until
    /// a progress is resumed.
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
    void Record(const KeptTime& kept) override;

    TimeSpan UtcNowOffset() const override { return _utcNowOffset; }
    void IncreaseUtcNowOffset(TimeSpan offset) override { _utcNowOffset += offset; }

private:
    /// Without the debug offset.
    DateTime GameNow() const;
    DateTime GameNowResumedFrom(const KeptTime& kept) const;
    /// Where the game's time has gone from `kept` by now: by the boot clock on the boot that kept it; otherwise to its
    /// moment, or to the device clock where that is later and `believesDeviceClock`.
    DateTime GoneOnFrom(const KeptTime& kept, bool believesDeviceClock) const;
    /// Whether `kept` was kept on this boot, so that the boot clock tells the time since.
    bool IsOfThisBoot(const KeptTime& kept) const;

    std::string _bootId;
    /// A moment of the game's time and the boot clock's reading at it.
    DateTime _shown;
    TimeSpan _bootClockAtShown;
    /// The installation's record as the start read it; none without one, or with one that could not be read.
    std::optional<KeptTime> _record;
    /// Until a progress is resumed, what is shown is the record's time, or the device clock where the record says
    /// nothing of this boot, which the first progress may correct.
    bool _hasResumed = false;
    /// The last failure to write the record, which is told once.
    std::string _recordFailure;
    TimeSpan _shiftOfGameDayStart;
    TimeSpan _utcNowOffset;
    bool _paused = false;
};

} // namespace framework
