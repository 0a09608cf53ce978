#include "framework/time/ClockMemory.h"

namespace framework {

void ClockMemory::See(DateTime now) {
    if (_latestSeen && now < *_latestSeen) {
        const TimeSpan back = *_latestSeen - now;
        if (RunsBehind()) {
            // Back again before it came past the stretch: the stretch grows by as much.
            _setBackTo = back < *_setBackTo - DateTime::MinValue() ? *_setBackTo - back : DateTime::MinValue();
        } else {
            _setBackFrom = _latestSeen;
            _setBackTo = now;
        }
    }
    _latestSeen = now;
}

DateTime ClockMemory::Seen(DateTime happened, DateTime now) const {
    if (happened > now)
        return now;
    // The default date stands for never, which no clock has read.
    if (happened != DateTime() && HasSetBack() && now >= *_setBackFrom && happened >= *_setBackTo &&
        happened < *_setBackFrom) {
        const TimeSpan stretch = *_setBackFrom - *_setBackTo;
        return now - happened <= stretch ? now : happened + stretch;
    }
    return happened;
}

DateTime ClockMemory::Follow(DateTime happened, DateTime now) {
    // While the clock runs behind, a time up to where it went back from is already accounted for.
    const bool isNews = !_latestSeen || happened > *_latestSeen;
    if (happened != DateTime() && isNews && !(RunsBehind() && happened <= *_setBackFrom))
        See(happened);
    See(now);
    return Seen(happened, now);
}

} // namespace framework
