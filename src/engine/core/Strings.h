#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers that never read the locale.
namespace engine::strings {

std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Every piece between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

/// The non-empty runs between any of the `separators`. The views point into `text`.
std::vector<std::string_view> Words(std::string_view text, std::string_view separators = " \t\r\n,");

/// The whole text as a number, allowing blanks around it and a leading sign. Infinities and NaN give none.
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

} // namespace engine::strings
