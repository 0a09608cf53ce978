#pragma once

#include "engine/core/DateTime.h"

#include <bitset>

namespace engine {

/// A recurring time in UTC, given by five fields: minute, hour, day of month, month and day of week (Sunday is 0 or 7).
/// A field is a list of "*", values and ranges, each with an optional "/step"; months and weekdays may be written by
/// name. A time must match all five fields.
class CronSchedule {
public:
    /// None for an invalid expression.
    static std::optional<CronSchedule> TryParse(std::string_view expression);

    /// The first matching minute strictly after `time`; none when there is none, as for the 30th of February.
    std::optional<DateTime> GetNextOccurrence(DateTime time) const;

    bool operator==(const CronSchedule&) const = default;

private:
    using Values = std::bitset<60>;

    bool MatchesDay(DateTime day) const;

    Values _minutes;
    Values _hours;
    Values _days;
    Values _months;
    Values _weekdays;
};

} // namespace engine
