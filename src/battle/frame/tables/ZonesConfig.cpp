/*
 * Turns one row of the zones' table into a `ZoneData`, reading each cell by its position.
 */
#include "battle/frame/tables/ZonesConfig.h"

#include "battle/frame/stats/ScaleParseUtils.h"

namespace battle {

ZoneData ZonesConfig::ParseData(const data::ConfigRow& row) const {
    // Cells 0 to 13 follow the order of the struct's fields, which designated initializers
    // require. A column inserted in the table shifts the indices after it.
    return {.Id = row.Int(0),
            .Abilities = row.Texts(1),
            .SpawnDelay = row.Float(2),
            .PassiveAbilities = row.Texts(3),
            .Lifetime = ScaleParseUtils::ParseOptionalValue(row[4]),
            .Health = ScaleParseUtils::ParseOptionalData(row[5]),
            .CollisionLayers = data::EnumParser<data::CollisionLayer>::Convert(row.Texts(6)),
            .Radius = ScaleParseUtils::ParseStatScaleValue(row[7]),
            .UnapplyStatusesOnExit = row.Bool(8),
            .ParentByProducer = row.Bool(9),
            .ExcludeYourself = row.Bool(10),
            .ProcessCastedEnemies = row.Bool(11),
            .View = row[12],
            .PreView = row[13]};
}

} // namespace battle
