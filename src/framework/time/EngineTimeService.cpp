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

/// The record holds one moment and a boot; anything much longer is not one.
constexpr size_t LongestRecord = 4096;

/// The installation's record, or none when it has none or the one it has is damaged, which is told.
std::optional<KeptTime> ReadRecord() {
    const ITimeRecord* record = Platform::Find<ITimeRecord>();
    const std::optional<std::string> text = record ? record->Read() : std::nullopt;
    if (!text)
        return std::nullopt;
    // Told as a damaged store is, and never with the record's own text, which the library's messages would quote.
    KeptTime read;
    std::string fault;
    if (strings::IsBlank(*text)) {
        fault = "it is empty";
    } else if (text->size() > LongestRecord) {
        fault = fmt::format("at {0} bytes it is far longer than any record", text->size());
    } else {
        std::optional<Json> tree;
        try {
            tree = json::ParseWithoutQuoting(*text);
        } catch (const std::exception& failure) {
            fault = fmt::format("it cannot be read, as {0}", failure.what());
        }
        try {
            if (tree)
                ReadValue(*tree, read);
        } catch (const std::exception&) {
            fault = "it holds something other than a record of the game's time";
        }
    }
    if (!fault.empty()) {
        Log::Warning("[GameTime] The game's record of its time will not serve: {0}, and is taken as none", fault);
        return std::nullopt;
    }
    // A damaged record is no record: with its boot forgotten, it would believe the device clock on this very boot.
    const std::optional<DateTime> latest = read.LatestShown();
    std::string flaw;
    if (!latest)
        flaw = "no moment";
    else if (!KeptTime::CanBeShown(*latest))
        flaw = fmt::format("the moment {0}, which no clock reads", latest->ToIso());
    else if (read.HoldsBootClockThatNoneReads())
        flaw = fmt::format("a boot clock of {0}, which no boot clock reads", read.BootClock().Ticks);
    if (flaw.empty())
        return read;
    Log::Warning("[GameTime] The game's record of its time holds {0}, and is taken as none", flaw);
    return std::nullopt;
}

} // namespace

EngineTimeService::EngineTimeService()
    : _bootId(Clocks().BootId()), _bootClockAtShown(Clocks().SinceBoot()), _record(ReadRecord()) {
    _shown = _record ? GoneOnFrom(*_record, true) : Clocks().UtcNow();
}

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

void EngineTimeService::Record(const KeptTime& kept) {
    ITimeRecord* record = Platform::Find<ITimeRecord>();
    if (!record)
        return;
    try {
        record->Write(ToJsonText(kept));
        if (!std::exchange(_recordFailure, {}).empty())
            Log::Warning("[GameTime] The game's record of its time is written again");
    } catch (const std::exception& failure) {
        // Every save tries again; the same failure is told once.
        if (std::exchange(_recordFailure, failure.what()) != failure.what())
            Log::Warning("[GameTime] The game's record of its time could not be written: {0}", failure.what());
    }
}

DateTime EngineTimeService::GameNow() const {
    // The boot clock never goes back within a boot, and the id tells this boot from others.
    return LaterBy(_shown, Clocks().SinceBoot() - _bootClockAtShown);
}

DateTime EngineTimeService::GameNowResumedFrom(const KeptTime& kept) const {
    // A copy of the progress, such as the cloud's at a start or at a sign-in, takes the time no further than it could
    // have gone by itself, and never back from what the installation knows.
    const DateTime resumed = GoneOnFrom(kept, false);
    // The start believed the device clock where the record says nothing of this boot. A first progress kept on this
    // boot tells the time since, and the device clock is not believed after all: a record that speaks of another boot,
    // put back from a backup, altered, or never rewritten since, must not let it in.
    if (!_hasResumed && IsOfThisBoot(kept) && !(_record && IsOfThisBoot(*_record))) {
        const std::optional<DateTime> recorded = _record ? _record->LatestShown() : std::nullopt;
        return std::max(resumed, recorded.value_or(DateTime::MinValue()));
    }
    return std::max(GameNow(), resumed);
}

bool EngineTimeService::IsOfThisBoot(const KeptTime& kept) const {
    return kept.LatestShown() && !_bootId.empty() && kept.BootId() == _bootId &&
           kept.BootClock() <= Clocks().SinceBoot();
}

DateTime EngineTimeService::GoneOnFrom(const KeptTime& kept, bool believesDeviceClock) const {
    const std::optional<DateTime> latest = kept.LatestShown();
    if (IsOfThisBoot(kept))
        return LaterBy(*latest, Clocks().SinceBoot() - kept.BootClock());
    const DateTime moment = latest.value_or(DateTime::MinValue());
    return believesDeviceClock ? std::max(moment, Clocks().UtcNow()) : moment;
}

} // namespace framework
