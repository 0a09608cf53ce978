#include "host/services/SystemClocks.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <chrono>
#include <ctime>
#include <fstream>

namespace host {

using namespace engine;

SystemClocks::SystemClocks() {
    // One boot has one id until the machine starts again; without it every start counts as after a reboot.
    std::string line;
    std::getline(std::ifstream("/proc/sys/kernel/random/boot_id"), line);
    _bootId = std::string(strings::Trim(line));
}

DateTime SystemClocks::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan{std::chrono::nanoseconds(sinceEpoch).count() / 100};
}

TimeSpan SystemClocks::SinceBoot() const {
    timespec reading{};
    if (clock_gettime(CLOCK_BOOTTIME, &reading) != 0)
        Fail("The boot clock cannot be read");
    return TimeSpan{int64_t{reading.tv_sec} * TimeSpan::TicksPerSecond + reading.tv_nsec / 100};
}

} // namespace host
