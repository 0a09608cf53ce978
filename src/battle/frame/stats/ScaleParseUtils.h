#pragma once

#include "data/config/ScaleData.h"

#include <optional>
#include <string_view>

/// Cells that hold a number or a level table together with the stats that scale it, like "2.5:CooldownScale".
namespace battle::ScaleParseUtils {

data::StatScaleValue ParseStatScaleValue(std::string_view statScaleValue);
data::StatScalePartLinearData ParseStatScaleData(std::string_view statScaleData);

/// As above, but a blank cell is absent.
std::optional<data::StatScaleValue> ParseOptionalValue(std::string_view cell);
std::optional<data::StatScalePartLinearData> ParseOptionalData(std::string_view cell);

/// The table's value at the level, with the same stats.
data::StatScaleValue ToValue(const data::StatScalePartLinearData& data, int level);
std::optional<data::StatScaleValue> ToValue(const std::optional<data::StatScalePartLinearData>& data, int level);

} // namespace battle::ScaleParseUtils
