#pragma once

#include "framework/Prelude.h"

namespace framework {

/// What the progress keeps of the game's time, so that a start goes on from where the last run left it: the latest
/// moment that the game showed, with the boot of the machine and the reading of its boot clock at that moment.
class KeptTime {
public:
    KeptTime() = default;
    KeptTime(DateTime latestShown, std::string bootId, TimeSpan bootClock)
        : _latestSeen(latestShown), _bootId(std::move(bootId)), _bootClock(bootClock.Ticks) {}

    /// None in a new progress.
    std::optional<DateTime> LatestShown() const { return _latestSeen; }
    /// Empty where the machine did not say, and in older progress.
    const std::string& BootId() const { return _bootId; }
    TimeSpan BootClock() const { return {_bootClock}; }

private:
    // Older progress kept the latest reading of the device clock under this name, which serves as well.
    std::optional<DateTime> _latestSeen;
    std::string _bootId;
    int64_t _bootClock = 0;

    FIELDS(_latestSeen, _bootId, _bootClock)
};

} // namespace framework
