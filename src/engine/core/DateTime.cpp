/*
 * Does the checked arithmetic on tick counts and converts between ticks, calendar dates and ISO
 * text. The calendar work is left to std::chrono, whose days count from 1970, so
 * `DaysBeforeUnixEpoch` is added or subtracted on each crossing. Parsing collects the parts from
 * left to right, has `TryFromParts` judge the date and clock time, and then applies fraction and
 * offset as plain ticks. Durations fail on overflow, while a date moved by a duration stops at its
 * limits.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Error.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {

// This comes to 719162 whole days between the start of year 1 and 1970.
constexpr int64_t DaysBeforeUnixEpoch = DateTime::UnixEpoch().Ticks / TimeSpan::TicksPerDay;

[[noreturn]] void FailTooLong() {
    Fail("The duration is too long");
}

TimeSpan FromUnits(double count, int64_t ticksPerUnit) {
    const double ticks = std::round(count * static_cast<double>(ticksPerUnit));
    // Written as a negation so that NaN, which compares false with everything, fails too. The
    // bound lies just under the int64 limit of about 9.22e18, which keeps the cast below defined.
    if (!(std::abs(ticks) < 9.2e18))
        FailTooLong();
    return {static_cast<int64_t>(ticks)};
}

// Whole days only, as the division drops the time of day. Tick 0 becomes day -719162 of the Unix
// count, which is the 1st of January of year 1.
std::chrono::year_month_day CalendarDate(DateTime time) {
    return std::chrono::sys_days(std::chrono::days(time.Ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

/// Takes an ISO date apart from the left. Any mismatch makes it invalid for good.
struct IsoReader {
    std::string_view Rest;
    bool IsValid = true;

    bool AtDigit() const { return !Rest.empty() && Rest.front() >= '0' && Rest.front() <= '9'; }

    bool Accept(char expected) {
        const bool matches = Rest.starts_with(expected);
        if (matches)
            Rest.remove_prefix(1);
        // A mismatch leaves both the text and `IsValid` alone, so this can also probe for optional
        // parts.
        return matches;
    }

    int Number(int digits) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, Rest.remove_prefix(1))
            value = value * 10 + (Rest.front() - '0');
        // Too few digits make the text invalid. Digits beyond the number asked for stay in `Rest`
        // for the next step to trip over.
        IsValid = IsValid && digits == 0;
        return value;
    }

    int NumberAfter(char separator) {
        // The separator is tried first and the old flag joined after it, so an earlier failure is
        // kept.
        IsValid = Accept(separator) && IsValid;
        return Number(2);
    }

    // The first digit is worth 1,000,000 ticks and each further one a tenth of that: ".25" gives
    // 2,000,000 + 500,000. From the eighth digit on the unit is 0, so finer digits are consumed
    // but add nothing.
    int64_t FractionTicks() {
        int64_t ticks = 0;
        for (int64_t unit = TimeSpan::TicksPerSecond / 10; AtDigit(); unit /= 10)
            ticks += unit * Number(1);
        return ticks;
    }

    int64_t OffsetTicks() {
        const int sign = Accept('+') ? 1 : (Accept('-') ? -1 : 0);
        if (sign == 0) {
            Accept('Z');
            return 0;
        }
        // Read in a statement of its own, because C++ does not fix which operand of the sum below
        // would take its digits first.
        const int hours = Number(2);
        return sign * (hours * TimeSpan::TicksPerHour + NumberAfter(':') * TimeSpan::TicksPerMinute);
    }
};

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerSecond / 1000);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan result;
    // The builtin stores the wrapped result and returns true when the exact one does not fit.
    if (__builtin_add_overflow(Ticks, other.Ticks, &result.Ticks))
        FailTooLong();
    return result;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan result;
    if (__builtin_sub_overflow(Ticks, other.Ticks, &result.Ticks))
        FailTooLong();
    return result;
}

TimeSpan TimeSpan::operator*(int64_t factor) const {
    TimeSpan result;
    if (__builtin_mul_overflow(Ticks, factor, &result.Ticks))
        FailTooLong();
    return result;
}

std::optional<DateTime> DateTime::TryFromParts(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // Checked as plain numbers first, because chrono stores months and days in small types that
    // cannot hold every int.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // Catches days that the month lacks, such as the 29th of February 2027, which pass the range
    // check above.
    if (!date.ok())
        return std::nullopt;
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + DaysBeforeUnixEpoch;
    // The seconds of a day reach at most 86399, so they fit an int before the product widens to 64
    // bits.
    return DateTime{days * TimeSpan::TicksPerDay + (hour * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond};
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    if (const auto time = TryFromParts(year, month, day, hour, minute, second))
        return *time;
    Fail("{0}-{1}-{2} {3}:{4}:{5} is not a date", year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    IsoReader reader{text};
    const int year = reader.Number(4);
    const int month = reader.NumberAfter('-');
    const int day = reader.NumberAfter('-');
    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t extraTicks = 0;
    if (reader.Accept('T') || reader.Accept(' ')) {
        hour = reader.Number(2);
        minute = reader.NumberAfter(':');
        second = reader.Accept(':') ? reader.Number(2) : 0;
        extraTicks = reader.Accept('.') ? reader.FractionTicks() : 0;
        // Local time is ahead of UTC by a positive offset, so it is taken away: 12:00+02:00 is
        // 10:00 UTC.
        extraTicks -= reader.OffsetTicks();
    }
    const auto whole = TryFromParts(year, month, day, hour, minute, second);
    // Text left over after the last part makes the whole input invalid.
    if (!reader.IsValid || !reader.Rest.empty() || !whole)
        return std::nullopt;
    const DateTime time{whole->Ticks + extraTicks};
    // The offset can push a valid date out of range, as with 0001-01-01T00:00+01:00, which falls
    // before tick 0.
    return time >= MinValue() && time <= MaxValue() ? std::optional(time) : std::nullopt;
}

std::string DateTime::ToIso() const {
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
    if (const int64_t fraction = Ticks % TimeSpan::TicksPerSecond; fraction != 0) {
        text += fmt::format(".{:07}", fraction);
        // Turns ".2500000" into ".25". The fraction is not zero here, so a digit always remains
        // after the point.
        text.erase(text.find_last_not_of('0') + 1);
    }
    return Ticks == 0 ? text : text + "Z";
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

DateTime DateTime::operator+(TimeSpan span) const {
    // A date stops at the first or the last moment that dates hold, so that no stored date, however far off, can stop
    // the game with its arithmetic.
    int64_t ticks = 0;
    if (__builtin_add_overflow(Ticks, span.Ticks, &ticks))
        ticks = span.Ticks < 0 ? MinValue().Ticks : MaxValue().Ticks;
    return {std::clamp(ticks, MinValue().Ticks, MaxValue().Ticks)};
}

} // namespace engine
