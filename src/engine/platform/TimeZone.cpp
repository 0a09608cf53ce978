/*
 * Takes the offset from the system's local time at that moment, daylight saving included.
 */
#include "engine/platform/TimeZone.h"

#include <ctime>

namespace engine {

TimeSpan LocalUtcOffset(DateTime moment) {
    const std::time_t seconds = (moment - DateTime::UnixEpoch()).Ticks / TimeSpan::TicksPerSecond;
    std::tm local{};
    // A failed conversion gives a zero offset.
    return localtime_r(&seconds, &local) ? TimeSpan{local.tm_gmtoff * TimeSpan::TicksPerSecond} : TimeSpan{};
}

} // namespace engine
