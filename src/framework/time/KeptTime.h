#pragma once

#include "framework/Prelude.h"

namespace framework {

/// What the installation's record and each copy of the progress keep of the game's time, so that a start goes on from
/// where the last run left it: the latest moment that the game showed, with the boot of the machine and the reading of
/// its boot clock at that moment.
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

    /// No machine's clock reads before 1970, and none is set within a thousand years of the calendar's end. A record
    /// that holds such a moment was damaged: the game's time would start from it, or soon run off the calendar.
    static bool CanBeShown(DateTime moment) {
        return moment >= DateTime::UnixEpoch() && moment < DateTime::FromParts(9000, 1, 1);
    }
    /// Nor does a boot clock read a time below zero; the moment may still serve without its boot.
    bool HoldsBootClockThatNoneReads() const { return _bootClock < 0; }

private:
    // Older progress kept the latest reading of the device clock under this name, which serves as well.
    std::optional<DateTime> _latestSeen;
    std::string _bootId;
    int64_t _bootClock = 0;

    FIELDS(_latestSeen, _bootId, _bootClock)
};

} // namespace framework
