/*
 * Keeps durations and instants as single 64-bit tick counts, so comparing and adding them is
 * integer work. Calendar and clock parts are worked out from the count at each call instead of
 * being stored. Operators on durations check for overflow, whereas those that move a date all end
 * in one `operator+`, which holds the result within the supported years.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed duration in ticks of 100 ns. Arithmetic that overflows throws.
struct TimeSpan {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t Ticks = 0;

    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    // The parts are cut towards zero and carry the sign of the span: -90 minutes has -1 hours and
    // -30 minutes.
    int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(Ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }

    double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }
    // The whole span in one unit, with its fraction: 90 minutes gives 1.5 here, but 1 from
    // `Hours`.
    double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return TotalSeconds() * 1000; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator*(int64_t factor) const;
    // Goes through the checked subtraction, since the lowest int64 has no positive counterpart and
    // must throw.
    TimeSpan operator-() const { return TimeSpan{} - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;
};

// The order matters: `DateTime::Weekday` casts a remainder from 0 to 6 straight to these values,
// and cron schedules use them as bit positions.
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A UTC instant in ticks of 100 ns from the start of year 1. Leaving the years 1 to 9999 throws.
struct DateTime {
    int64_t Ticks = 0;

    static constexpr DateTime MinValue() { return {}; }
    // The last tick of the year 9999; one more would begin the year 10000.
    static constexpr DateTime MaxValue() { return {3'155'378'975'999'999'999}; }
    static constexpr DateTime UnixEpoch() { return {621'355'968'000'000'000}; }

    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static std::optional<DateTime> TryFromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                                int second = 0);

    /// Reads "2027-01-04", optionally followed by a time, a fraction, and "Z" or an offset. No zone means UTC.
    static std::optional<DateTime> ParseIso(std::string_view text);

    /// "2027-01-04T12:00:00.25Z". The default value stands for "never" and has no zone letter.
    std::string ToIso() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    // Day 0, the first of year 1, is a Monday, hence the 1 added. For 1970 the day is 719162, and
    // 719163 % 7 = 4, a Thursday.
    DayOfWeek Weekday() const { return static_cast<DayOfWeek>((Ticks / TimeSpan::TicksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return {Ticks % TimeSpan::TicksPerDay}; }
    // Midnight at the start of the same day.
    DateTime Date() const { return {Ticks - TimeOfDay().Ticks}; }

    // Fractions count, so 0.5 moves by twelve hours. The sum stops at the limits, but a number of
    // days too large for a `TimeSpan` still throws before it.
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    /// Stops at `MinValue` and `MaxValue` rather than failing.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    // Two dates within the limits are less than 3.2e18 ticks apart, so their difference fits.
    TimeSpan operator-(DateTime other) const { return TimeSpan{Ticks} - TimeSpan{other.Ticks}; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    auto operator<=>(const DateTime&) const = default;
};

} // namespace engine
