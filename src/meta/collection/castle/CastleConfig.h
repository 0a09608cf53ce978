#pragma once

#include "data/config/BaseConfig.h"
#include "data/config/BaseConfigConstants.h"

namespace meta {

struct CastleData {
    int Level = 0;
    int Health = 0;
    int Mana = 0;
    float ManaRegen = 0;
    /// The gold that reaching this level costs.
    int UpgradeCost = 0;
    int ChampionSlots = 0;
    int TowerSlots = 0;
};

/// The castle at each of its levels, before the city's bonuses.
class CastleConfig final : public data::BaseConfig<int, CastleData, &CastleData::Level> {
public:
    std::string ConfigName() const override { return "Castle"; }

private:
    CastleData ParseData(const data::ConfigRow& row) const override {
        return {.Level = row.Int(0),
                .Health = row.Int(1),
                .Mana = row.Int(2),
                .ManaRegen = row.Float(3),
                .UpgradeCost = row.Int(4),
                .ChampionSlots = row.Int(5),
                .TowerSlots = row.Int(6)};
    }
};

/// The castle's archers.
class ArcherConstantsConfig final : public data::BaseConfigConstants {
public:
    std::string ConfigName() const override { return "Archers"; }

    int ArchersMaxCount() const { return Int("archers_count"); }
    const data::PartLinearData& ArcherAttack() const { return LevelTable("archer_level_atk"); }
    /// Its last key is the archers' highest level.
    const data::PartLinearData& ArcherUpgradeCost() const { return LevelTable("archer_upgrade_cost"); }
    float ArcherAtkDelayRatio() const { return Float("archer_atk_delay_ratio"); }
};

} // namespace meta
