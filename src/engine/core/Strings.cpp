/*
 * Trims, compares, splits and parses text byte by byte, changing case for ASCII letters only.
 * Functions that rewrite text return new strings, while `Trim` and `Words` copy nothing, so the
 * caller must keep the text alive as long as their views are used. Both parsers share
 * `ParseWhole`, which trims first.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::strings {
namespace {

// Other bytes pass unchanged, so UTF-8 sequences stay whole.
char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so the plus is dropped here. "+-5" keeps it and is
    // refused rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Stopping early is a failure too: "12a" leaves "a" unread. Empty text and values out of range
    // set the error code.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, Lower, Lower);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at the start for ever, so the text is returned unchanged.
    // Replaced text is not searched again: "aaa" with "aa" turned into "a" gives "aa".
    for (size_t found = 0; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t found = 0; (found = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    // The rest after the last separator is a piece even when empty, so "a," gives two pieces and
    // empty text gives one.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (size_t first = 0; (first = text.find_first_not_of(separators)) != std::string_view::npos;) {
        text.remove_prefix(first);
        // For the last word no separator is found, and `substr` then takes everything that is
        // left.
        words.push_back(text.substr(0, text.find_first_of(separators)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    return ParseWhole<int64_t>(text);
}

std::optional<double> ParseReal(std::string_view text) {
    const auto value = ParseWhole<double>(text);
    // `from_chars` also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

} // namespace engine::strings
