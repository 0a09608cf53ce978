#include "framework/time/EngineTimeService.h"

namespace framework {

float EngineTimeService::DeltaTime() const {
    return _paused ? 0 : Time::DeltaTime();
}

float EngineTimeService::FixedDeltaTime() const {
    return _paused ? 0 : Time::FixedDeltaTime();
}

DateTime EngineTimeService::UtcNow() const {
    return Time::UtcNow() + _utcNowOffset;
}

float EngineTimeService::TimeScale() const {
    return Time::TimeScale();
}

int EngineTimeService::FrameCount() const {
    return Time::FrameCount();
}

DateTime EngineTimeService::StartOfGameDay() const {
    return (UtcNow() - _shiftOfGameDayStart).Date() + _shiftOfGameDayStart;
}

void EngineTimeService::SetTimeScale(float scale) {
    Time::SetTimeScale(scale);
}

void EngineTimeService::StopTime() {
    _paused = true;
    Time::SetTimeScale(0);
}

void EngineTimeService::ResumeTime(float timeScale) {
    _paused = false;
    Time::SetTimeScale(timeScale);
}

void EngineTimeService::ResetTimeScale() {
    Time::SetTimeScale(1);
}

} // namespace framework
