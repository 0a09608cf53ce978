/*
 * Checks number patterns and cron schedules against tables of input and expected text. Each row
 * stands alone, and a failure prints its input. Schedules are parsed first and then asked for the
 * next time after a given one, where having no such time is a valid answer.
 */
#include "engine/core/Cron.h"
#include "engine/core/NumberFormat.h"

#include <gtest/gtest.h>

namespace engine {

TEST(NumberFormatTest, FollowsThePattern) {
    // Halves round away from zero, and a result of zero loses its minus sign. 1.005 is stored
    // slightly below that value, yet must round as it is written, to 1.01. Spaces in a pattern are
    // plain text and stay even where no digit comes before them.
    const std::tuple<double, const char*, const char*> cases[] = {
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {-0.4, "0", "0"},
        {9.96, "0.0", "10.0"},
        {0.5, "0.##", "0.5"},
        {3, "0.##", "3"},
        {1.005, "0.00", "1.01"},
        {7, "00", "07"},
        {0, "#,0", "0"},
        {-1234567, "#,0", "-1,234,567"},
        {123, "#,0", "123"},
        {12345, "# ### ###", " 12 345"},
        {12345678, "# ### ###", "12 345 678"},
    };
    for (const auto& [value, pattern, expected] : cases)
        EXPECT_EQ(FormatNumber(value, pattern), expected) << value << " as " << pattern;
    // Widened to double, 0.35f is about 0.34999999 and would give 0.3, so a float has to be
    // rounded by its own shortest digits.
    EXPECT_EQ(FormatNumber(0.35f, "0.0"), "0.4");
}

TEST(CronTest, FindsTheFirstMatchStrictlyAfterATime) {
    // The 4th of January 2027 is a Monday.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0 0 * * *", "2027-01-04T00:00:00Z", "2027-01-05T00:00:00Z"},
        {"0 0 * * *", "2027-01-04T23:59:59.9Z", "2027-01-05T00:00:00Z"},
        {"*/20 9-17 * * *", "2027-01-04T17:40:00Z", "2027-01-05T09:00:00Z"},
        {"5,35 12 * * *", "2027-01-04T12:05:30Z", "2027-01-04T12:35:00Z"},
        {"0 10-20/5 * * *", "2027-01-04T10:00:00Z", "2027-01-04T15:00:00Z"},
        {"0 0 * * 7", "2027-01-04T12:00:00Z", "2027-01-10T00:00:00Z"},
        {"0 0 13 * fri", "2027-01-04T12:00:00Z", "2027-08-13T00:00:00Z"},
        {"0 0 29 Feb *", "2027-01-04T12:00:00Z", "2028-02-29T00:00:00Z"},
        {"0 0 30 2 *", "2027-01-04T12:00:00Z", "never"},
        {"0 0 * * *", "9999-12-31T12:00:00Z", "never"},
    };
    for (const auto& [expression, from, expected] : cases) {
        const auto next =
            CronSchedule::TryParse(expression).value().GetNextOccurrence(DateTime::ParseIso(from).value());
        EXPECT_EQ(next ? next->ToIso() : "never", expected) << expression << " after " << from;
    }
}

TEST(CronTest, RefusesInvalidExpressions) {
    // Exactly five fields are needed. Days count from 1, a step cannot be 0, and a range may not
    // run backward.
    for (const char* text : {"", "* * * *", "* * * * * *", "60 * * * *", "* * 0 * *", "*/0 * * * *", "5-1 * * * *",
                             "1,,2 * * * *", "-1 * * * *", "x * * * *"})
        EXPECT_FALSE(CronSchedule::TryParse(text)) << text;
}

} // namespace engine
