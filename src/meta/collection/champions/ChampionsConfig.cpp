/*
 * Builds a champion from a table row by column position, so the columns must keep this order;
 * without stat data in column 9, the champion's own stats apply.
 */
#include "meta/collection/champions/ChampionsConfig.h"

namespace meta {

ChampionData ChampionsConfig::ParseData(const data::ConfigRow& row) const {
    return {.Id = row.Int(0),
            .Name = row[1],
            .Model = row[2],
            .Icon = row[3],
            .SkillIcon = row[4],
            .UpgradeCost = row.LevelTable(5),
            .CanBuy = row.Bool(6),
            .Attack = row[7],
            .BaseRarity = row.Enum<UnitRarity>(8),
            .StatData = row.JsonCell<StatData>(9).value_or(StatData{})};
}

} // namespace meta
