/*
 * Parses table cells that hold a value and, optionally, the stats that scale it. One split serves
 * both plain numbers and values that depend on level; ToValue then turns the latter into the
 * former.
 */
#include "battle/frame/stats/ScaleParseUtils.h"

#include "battle/frame/stats/Stats.h"
#include "data/config/EnumParser.h"
#include "data/config/ParseUtils.h"

namespace battle::ScaleParseUtils {
namespace {

using data::ParseUtils;

struct Cell {
    std::string Key;
    std::vector<Stats> Scalers;
};

// A cell without a second part gets no scalers. Parts after the second are ignored, and a split
// that yields nothing makes at(0) throw.
Cell Split(std::string_view text) {
    const std::vector<std::string> parts = ParseUtils::StringToStringArray(text, ParseUtils::SeparatorSubList);
    Cell cell{.Key = parts.at(0), .Scalers = {}};
    if (parts.size() > 1)
        cell.Scalers = data::EnumParser<Stats>::Convert(ParseUtils::StringToStringArray(parts[1]));
    return cell;
}

} // namespace

data::StatScaleValue ParseStatScaleValue(std::string_view statScaleValue) {
    const Cell cell = Split(statScaleValue);
    return {ParseUtils::StringToFloat(cell.Key), cell.Scalers};
}

data::StatScalePartLinearData ParseStatScaleData(std::string_view statScaleData) {
    const Cell cell = Split(statScaleData);
    return {data::PartLinearUtils::Get(cell.Key), cell.Scalers};
}

// A blank cell means no value at all, which callers can tell apart from a written 0.
std::optional<data::StatScaleValue> ParseOptionalValue(std::string_view cell) {
    return strings::IsBlank(cell) ? std::nullopt : std::optional(ParseStatScaleValue(cell));
}

std::optional<data::StatScalePartLinearData> ParseOptionalData(std::string_view cell) {
    return strings::IsBlank(cell) ? std::nullopt : std::optional(ParseStatScaleData(cell));
}

// Fixes the level but carries the scaling stats along unapplied.
data::StatScaleValue ToValue(const data::StatScalePartLinearData& data, int level) {
    return {data.GetValue().GetByLevel(level), data.Stats};
}

std::optional<data::StatScaleValue> ToValue(const std::optional<data::StatScalePartLinearData>& data, int level) {
    return data ? std::optional(ToValue(*data, level)) : std::nullopt;
}

} // namespace battle::ScaleParseUtils
