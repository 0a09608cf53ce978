#pragma once

#include "framework/time/ITimeService.h"

namespace framework {

class EngineTimeService final : public ITimeService_Debug {
public:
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

    TimeSpan UtcNowOffset() const override { return _utcNowOffset; }
    void IncreaseUtcNowOffset(TimeSpan offset) override { _utcNowOffset += offset; }

private:
    TimeSpan _shiftOfGameDayStart;
    TimeSpan _utcNowOffset;
    bool _paused = false;
};

} // namespace framework
