#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Writes a number by a pattern such as "0", "0.0", "0.##", "00", "#,0" or "# ###", without reading the locale.
///
/// "0" is a digit that is always written and "#" one that is written only when it matters. A "," before the point
/// groups the digits in threes; other characters there are written as they stand. Halves round away from zero, and a
/// number that rounds to zero has no sign.
std::string FormatNumber(double value, std::string_view pattern, std::string_view groupSeparator = ",");

/// Rounds the number as it would be written, so that 0.35f gives "0.4" although it lies just below.
std::string FormatNumber(float value, std::string_view pattern, std::string_view groupSeparator = ",");
std::string FormatNumber(int value, std::string_view pattern, std::string_view groupSeparator = ",");

} // namespace engine
