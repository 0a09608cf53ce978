/*
 * Reads one row of the trap table into a TrapData by column position, 0 to 7, so reordering the
 * table's columns means changing these indexes too.
 */
#include "battle/units/traps/TrapsConfig.h"

#include "battle/frame/stats/ScaleParseUtils.h"

namespace battle {

// Unknown is handed to the parser as the fallback type.
TrapData TrapsConfig::ParseData(const data::ConfigRow& row) const {
    return {.Id = row.Int(0),
            .Name = row[1],
            .Type = data::EnumParser<TrapType>::Convert(row[2], TrapType::Unknown),
            .Health = ScaleParseUtils::ParseStatScaleData(row[3]),
            .HitRadius = row.Float(4),
            .Visual = row[5],
            .Attacks = row.Texts(6),
            .Cooldown = ScaleParseUtils::ParseStatScaleData(row[7])};
}

} // namespace battle
