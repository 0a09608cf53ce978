/*
 * Turns a five-field expression into one bit set per field and finds matching times by testing
 * those bits. Parsing splits a field at commas, then each item at its step and its range, and sets
 * a bit for each value it covers. The search walks day by day and looks at single minutes only on
 * days that match.
 */
#include "engine/core/Cron.h"

#include "engine/core/Strings.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int MinutesPerDay = 24 * 60;
/// The rarest match, the 29th of February on a given weekday, comes round within 40 years.
constexpr int LongestGapInDays = 41 * 366;

struct Field {
    int Min = 0;
    int Max = 0;
    /// The names of the values from `Min` on.
    std::string_view Names;
};

constexpr Field Minute{0, 59};
constexpr Field Hour{0, 23};
constexpr Field Day{1, 31};
constexpr Field Month{1, 12, "jan feb mar apr may jun jul aug sep oct nov dec"};
// Runs to 7 so that Sunday can be written either way; the names cover 0 to 6.
constexpr Field Weekday{0, 7, "sun mon tue wed thu fri sat"};

std::optional<int> ParseValue(std::string_view text, const Field& field) {
    if (const auto number = strings::ParseInteger(text))
        return *number >= field.Min && *number <= field.Max ? std::optional(static_cast<int>(*number)) : std::nullopt;
    // The position of the name gives the value: "mar" is the third month, so 1 + 2 = 3.
    int value = field.Min;
    for (const std::string_view name : strings::Words(field.Names)) {
        if (strings::EqualsIgnoreCase(name, text))
            return value;
        ++value;
    }
    return std::nullopt;
}

bool AddItem(std::string_view item, const Field& field, std::bitset<60>& values) {
    const std::vector<std::string> rangeAndStep = strings::Split(item, '/');
    const std::vector<std::string> ends = strings::Split(rangeAndStep.front(), '-');
    if (rangeAndStep.size() > 2 || ends.size() > 2)
        return false;

    const bool hasStep = rangeAndStep.size() == 2;
    const bool isAll = rangeAndStep.front() == "*";
    // A lone value with a step runs to the end of the field: "5/20" in the minutes sets 5, 25 and
    // 45.
    const bool isOpenEnded = isAll || (hasStep && ends.size() == 1);
    // A step is at least 1, or the loop below would not end.
    const std::optional<int> step = hasStep ? ParseValue(rangeAndStep.back(), {1, field.Max + 1}) : 1;
    const std::optional<int> first = isAll ? field.Min : ParseValue(ends.front(), field);
    // A single value without a step is both ends of its own range, since the split then has one
    // part.
    const std::optional<int> last = isOpenEnded ? field.Max : ParseValue(ends.back(), field);
    // A range that runs backwards is refused, such as "fri-mon", which is 5 to 1.
    if (!step || !first || !last || *first > *last)
        return false;

    for (int value = *first; value <= *last; value += *step)
        values.set(value);
    return true;
}

bool ParseField(std::string_view text, const Field& field, std::bitset<60>& values) {
    return std::ranges::all_of(strings::Split(text, ','),
                               [&](const std::string& item) { return AddItem(item, field, values); });
}

} // namespace

std::optional<CronSchedule> CronSchedule::TryParse(std::string_view expression) {
    const std::vector<std::string_view> fields = strings::Words(expression, " \t");
    CronSchedule schedule;
    if (fields.size() != 5 || !ParseField(fields[0], Minute, schedule._minutes) ||
        !ParseField(fields[1], Hour, schedule._hours) || !ParseField(fields[2], Day, schedule._days) ||
        !ParseField(fields[3], Month, schedule._months) || !ParseField(fields[4], Weekday, schedule._weekdays))
        return std::nullopt;
    // `MatchesDay` looks up Sunday as 0, so a 7 must set that bit too.
    if (schedule._weekdays[7])
        schedule._weekdays.set(0);
    return schedule;
}

std::optional<DateTime> CronSchedule::GetNextOccurrence(DateTime time) const {
    DateTime day = time.Date();
    // Seconds are dropped and one minute added, so 12:30:45 starts at minute 751, which is 12:31.
    // At 23:59 this is 1440 and the first day is passed over.
    int firstMinute = time.Hour() * 60 + time.Minute() + 1;
    for (int searched = 0; searched < LongestGapInDays; ++searched) {
        if (MatchesDay(day)) {
            for (int minute = firstMinute; minute < MinutesPerDay; ++minute) {
                if (_hours[minute / 60] && _minutes[minute % 60])
                    return day.AddMinutes(minute);
            }
        }
        // Adding a day to the last date would stop at `MaxValue`, on the same day, and search it
        // again from midnight.
        if (day == DateTime::MaxValue().Date())
            break;
        day = day.AddDays(1);
        firstMinute = 0;
    }
    return std::nullopt;
}

bool CronSchedule::MatchesDay(DateTime day) const {
    return _weekdays[static_cast<size_t>(day.Weekday())] && _days[day.Day()] && _months[day.Month()];
}

} // namespace engine
