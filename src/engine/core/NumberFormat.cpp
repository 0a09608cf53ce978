/*
 * Writes a number by a pattern such as "#,##0.00", which with "," as separator turns 1234.5 into
 * "1,234.50". The pattern is cut at its point, and the length of its fraction decides how many
 * decimals `Round` keeps. The whole part and the fraction are then written separately from the
 * rounded digits, and the sign goes in front.
 */
#include "engine/core/NumberFormat.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

struct Digits {
    std::string Whole;
    std::string Fraction;
};

bool IsPlaceholder(char symbol) {
    return symbol == '0' || symbol == '#';
}

/// What stands before and after the decimal point.
Digits CutAtPoint(std::string_view text) {
    const size_t point = text.find('.');
    return {std::string(text.substr(0, point)), point == text.npos ? "" : std::string(text.substr(point + 1))};
}

/// Rounds the shortest decimal form of the number, which keeps binary noise out of the decision.
Digits Round(double magnitude, size_t decimals) {
    std::array<char, 400> buffer{};
    char* end = std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::fixed).ptr;
    Digits exact = CutAtPoint({buffer.data(), end});
    // Keeps one digit more than is wanted, which alone decides the rounding: 0.125 to two decimals
    // gives 0.13.
    exact.Fraction.resize(decimals + 1, '0');

    // The extra zero in front takes the last carry: 9.99 to one decimal goes from "099" to "100",
    // so 10.0. It also stops the loop over nines.
    std::string digits = "0" + exact.Whole + exact.Fraction.substr(0, decimals);
    if (exact.Fraction.back() >= '5') {
        auto digit = digits.rbegin();
        for (; *digit == '9'; ++digit)
            *digit = '0';
        ++*digit;
    }
    Digits rounded{digits.substr(0, digits.size() - decimals), digits.substr(digits.size() - decimals)};
    // A number below 1 is left with an empty whole part, so "#" writes nothing for it and "0" pads
    // it.
    rounded.Whole.erase(0, rounded.Whole.find_first_not_of('0'));
    return rounded;
}

std::string WriteWhole(std::string digits, std::string_view pattern, std::string_view groupSeparator) {
    if (const size_t firstZero = pattern.find('0'); firstZero != pattern.npos) {
        // Placeholders from the first "0" on must all be filled: "0,000" needs four digits, so 42
        // becomes "0042" and then "0,042".
        const size_t least = std::ranges::count_if(pattern.substr(firstZero), IsPlaceholder);
        digits.insert(0, least - std::min(least, digits.size()), '0');
    }
    if (strings::Contains(pattern, ",")) {
        // `place` is signed, so it can fall below zero and end the loop.
        for (auto place = std::ssize(digits) - 3; place > 0; place -= 3)
            digits.insert(place, groupSeparator);
        return digits;
    }

    // The pattern is filled from the right, and its first placeholder takes whatever is left.
    std::string text;
    const size_t firstPlaceholder = pattern.find_first_of("0#");
    for (size_t place = pattern.size(); place-- > 0;) {
        if (!IsPlaceholder(pattern[place])) {
            text.insert(0, 1, pattern[place]);
        } else if (!digits.empty()) {
            // With "00-00", 12345 gives "123-45": the last three placeholders take 5, 4 and 3, and
            // the first takes "12".
            const size_t kept = place == firstPlaceholder ? 0 : digits.size() - 1;
            text.insert(0, digits.substr(kept));
            digits.resize(kept);
        }
    }
    return text;
}

std::string WriteFraction(std::string digits, std::string_view pattern) {
    // `Round` made as many digits as the pattern has characters here, so both share an index.
    // "0.0#" writes 2 as "2.0".
    while (digits.ends_with('0') && pattern[digits.size() - 1] == '#')
        digits.pop_back();
    return digits.empty() ? "" : "." + digits;
}

} // namespace

std::string FormatNumber(double value, std::string_view pattern, std::string_view groupSeparator) {
    if (!std::isfinite(value))
        return fmt::format("{0}", value);
    const Digits places = CutAtPoint(pattern);
    const Digits digits = Round(std::abs(value), places.Fraction.size());
    // A negative number that rounds to zero loses its sign: -0.004 by "0.00" is "0.00".
    const bool isZero = digits.Whole.empty() && digits.Fraction.find_first_not_of('0') == std::string::npos;
    return (value < 0 && !isZero ? "-" : "") + WriteWhole(digits.Whole, places.Whole, groupSeparator) +
           WriteFraction(digits.Fraction, places.Fraction);
}

std::string FormatNumber(float value, std::string_view pattern, std::string_view groupSeparator) {
    // Widening 0.1f directly would bring in digits such as 0.10000000149; its shortest text gives
    // 0.1.
    return FormatNumber(strings::ParseReal(fmt::format("{0}", value)).value_or(value), pattern, groupSeparator);
}

std::string FormatNumber(int value, std::string_view pattern, std::string_view groupSeparator) {
    return FormatNumber(static_cast<double>(value), pattern, groupSeparator);
}

} // namespace engine
