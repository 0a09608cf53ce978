/*
 * Reads the table of allies by cell position, one row to an AllyConfigData.
 */
#pragma once

#include "data/config/BaseConfig.h"

namespace battle {

struct AllyConfigData {
    int Id = 0;
    std::string Name;
    std::string Visual;
    data::PartLinearData Health;
    // An ability's name, not yet looked up; UnitAbilitiesConfigValidator checks that it has a row.
    std::string Attack;
    std::string AbilityOnSpawn;
    data::PartLinearData MoveSpeed;
    float HitRadius = 0;
    float ChaseRadius = 0;
    float AttackRange = 0;
};

/// The allies that abilities summon.
class AlliesConfig final : public data::BaseConfig<int, AllyConfigData> {
public:
    std::string ConfigName() const override { return "Allies"; }

private:
    AllyConfigData ParseData(const data::ConfigRow& row) const override {
        // Designated initializers must follow the order in which the struct declares its fields,
        // so reordering them there means reordering them here. The indexes belong to the table's
        // columns and don't move with them.
        return {.Id = row.Int(0),
                .Name = row[1],
                .Visual = row[2],
                .Health = row.LevelTable(3),
                .Attack = row[4],
                .AbilityOnSpawn = row[5],
                .MoveSpeed = row.LevelTable(6),
                .HitRadius = row.Float(7),
                .ChaseRadius = row.Float(8),
                .AttackRange = row.Float(9)};
    }
};

} // namespace battle
