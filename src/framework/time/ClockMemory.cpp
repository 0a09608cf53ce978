#include "framework/time/ClockMemory.h"

namespace framework {
namespace {

/// `time` moved back by `span`, but no earlier than the first date there is.
DateTime EarlierBy(DateTime time, TimeSpan span) {
    return span < time - DateTime::MinValue() ? time - span : DateTime::MinValue();
}

} // namespace

void ClockMemory::See(DateTime now) {
    if (_latestSeen && now < *_latestSeen) {
        const TimeSpan back = *_latestSeen - now;
        if (RunsBehind()) {
            // Back again before it came past the stretch: the stretch grows by as much.
            _setBackTo = EarlierBy(*_setBackTo, back);
        } else {
            _setBackFrom = _latestSeen;
            _setBackTo = now;
            _latestSeenBehind.reset();
        }
        _lastSetBackFrom = _latestSeen;
    }
    _latestSeen = now;
    if (RunsBehind())
        _latestSeenBehind = _latestSeenBehind ? std::max(*_latestSeenBehind, now) : now;
}

DateTime ClockMemory::Seen(DateTime happened, DateTime now) const {
    if (happened > now) {
        // What had run of a wait when the clock went back stays run: the time keeps its distance from the latest
        // reading before the clock went back. A later one was read by no clock of this progress, and is read as now.
        if (RunsBehind() && _lastSetBackFrom && happened <= *_lastSetBackFrom)
            return EarlierBy(now, *_lastSetBackFrom - happened);
        return now;
    }
    // The default date stands for never, which no clock has read.
    if (happened == DateTime() || !HasSetBack() || now < *_setBackFrom)
        return happened;
    // What was written while the clock ran behind lies from where it went to up to its latest reading then, and what
    // was moved back lies up to a stretch below where it went to. What moved on from there lies above both.
    const TimeSpan stretch = *_setBackFrom - *_setBackTo;
    const DateTime latestBehind = std::min(_latestSeenBehind.value_or(*_setBackFrom), *_setBackFrom);
    if (happened < EarlierBy(*_setBackTo, stretch) || happened > latestBehind || happened == *_setBackFrom)
        return happened;
    return now - happened <= stretch ? now : happened + stretch;
}

DateTime ClockMemory::Follow(DateTime happened, DateTime now) {
    // Only now is a reading: a stored time may come from another device's clock, or from an edit.
    See(now);
    return Seen(happened, now);
}

} // namespace framework
