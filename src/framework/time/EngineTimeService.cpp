#include "framework/time/EngineTimeService.h"

#include "engine/platform/Clocks.h"
#include "engine/platform/Platform.h"

namespace framework {
namespace {

const IClocks& Clocks() {
    return Platform::Get<IClocks>();
}

/// `time` moved on by `span`, but no later than the last date there is.
DateTime LaterBy(DateTime time, TimeSpan span) {
    return span < DateTime::MaxValue() - time ? time + span : DateTime::MaxValue();
}

} // namespace

EngineTimeService::EngineTimeService()
    : _bootId(Clocks().BootId()), _shown(Clocks().UtcNow()), _bootClockAtShown(Clocks().SinceBoot()) {}

float EngineTimeService::DeltaTime() const {
    return _paused ? 0 : Time::DeltaTime();
}

float EngineTimeService::FixedDeltaTime() const {
    return _paused ? 0 : Time::FixedDeltaTime();
}

DateTime EngineTimeService::UtcNow() const {
    return GameNow() + _utcNowOffset;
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

void EngineTimeService::Resume(const KeptTime& kept) {
    _shown = GameNowResumedFrom(kept);
    _bootClockAtShown = Clocks().SinceBoot();
    _hasResumed = true;
}

DateTime EngineTimeService::ResumedNow(const KeptTime& kept) const {
    return GameNowResumedFrom(kept) + _utcNowOffset;
}

KeptTime EngineTimeService::Keep() const {
    return {GameNow(), _bootId, Clocks().SinceBoot()};
}

DateTime EngineTimeService::GameNow() const {
    // The boot clock never goes back within a boot, and the id tells this boot from others.
    return LaterBy(_shown, Clocks().SinceBoot() - _bootClockAtShown);
}

DateTime EngineTimeService::GameNowResumedFrom(const KeptTime& kept) const {
    const TimeSpan bootClock = Clocks().SinceBoot();
    const std::optional<DateTime> latest = kept.LatestShown();
    DateTime now;
    if (latest && !_bootId.empty() && kept.BootId() == _bootId && kept.BootClock() <= bootClock)
        now = LaterBy(*latest, bootClock - kept.BootClock());
    else
        now = std::max(latest.value_or(DateTime::MinValue()), Clocks().UtcNow());
    // A progress read again in the same run, such as a copy from the cloud chosen at a sign-in, moves on no earlier
    // than what this run has shown.
    return _hasResumed ? std::max(now, GameNow()) : now;
}

} // namespace framework
