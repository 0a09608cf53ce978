/*
 * Turns one row of the turrets table into a record. Cells are read by position, so the indexes
 * must follow the file's column order, and the level table named in column 6 must already be
 * loaded.
 */
#include "battle/units/turrets/TurretsConfig.h"

#include "battle/frame/stats/ScaleParseUtils.h"

namespace battle {

TurretData TurretsConfig::ParseData(const data::ConfigRow& row) const {
    return {.Id = row.Int(0),
            .Name = row[1],
            .Icon = row[2],
            .SkillIcon = row[3],
            .CanBuy = row.Bool(4),
            .Model = row[5],
            .UpgradeCost = row.LevelTable(6),
            .Attack = row[7],
            .Lifetime = ScaleParseUtils::ParseStatScaleValue(row[8])};
}

} // namespace battle
