/*
 * Reads a pop-up's priority data from a config row by column position, so reordering the columns
 * breaks it.
 */
#include "ui/popups/PushWindowPrioritiesConfig.h"

#include "data/unlocks/UnlocksFactory.h"

namespace ui {

PushWindowPriorityData PushWindowPrioritiesConfig::ParseData(const data::ConfigRow& row) const {
    // A blank last column means no pause of its own; 1.5 there means 90 seconds.
    return {.PushName = row[0],
            .ShowOnWindow = row[1],
            .Priority = row.Int(2),
            .Unlock = data::UnlocksFactory::ParseUnlock(row[3]),
            .ExtraTrigger = data::EnumParser<CustomPushTrigger>::TryConvert(row[4]),
            .CustomCooldown = row.IsBlank(5) ? std::nullopt : std::optional(TimeSpan::FromMinutes(row.Float(5)))};
}

} // namespace ui
