/*
 * Reads the statuses table into level-free data, from which ToSetup makes the status for one unit
 * level.
 */
#include "battle/frame/tables/StatusesConfig.h"

#include "battle/frame/stats/ScaleParseUtils.h"
#include "battle/frame/tables/TableCells.h"

namespace battle {

StatusSetup StatusSetupData::ToSetup(int level) const {
    // Value, period and duration are worked out for the level; the type, text, colour and Fx are
    // copied as parsed.
    return {.StatusTypeId = StatusTypeId,
            .Value = ScaleParseUtils::ToValue(ValueData, level),
            .Period = ScaleParseUtils::ToValue(Period, level),
            .StringValue = StringValueData,
            .Color = Color,
            .Fx = Fx,
            .Duration = ScaleParseUtils::ToValue(DurationData, level)};
}

StatusData StatusesConfig::ParseData(const data::ConfigRow& row) const {
    // The value has no optional form, while duration and period may be absent. A blank colour cell
    // gives nullopt without a call to ParseColor.
    return {.Id = row[0],
            .SetupData = {.StatusTypeId = row.Enum<StatusTypeId>(1),
                          .DurationData = ScaleParseUtils::ParseOptionalData(row[2]),
                          .ValueData = ScaleParseUtils::ParseStatScaleData(row[3]),
                          .StringValueData = row[4],
                          .Period = ScaleParseUtils::ParseOptionalData(row[5]),
                          .Color = row.IsBlank(6) ? std::nullopt : std::optional(data::ParseUtils::ParseColor(row[6])),
                          .Fx = cells::OptionalText(row[7])}};
}

} // namespace battle
