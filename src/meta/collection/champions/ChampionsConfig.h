#pragma once

#include "battle/frame/stats/Stats.h"
#include "data/config/BaseConfig.h"
#include "meta/collection/units/UnitRarity.h"

namespace meta {

/// Whose attack stands for a champion's on its card: its own, or that of the turret, ally or zone `EntityId`.
struct StatData {
    battle::ChampionStatType StatType = battle::ChampionStatType::ChampionStats;
    std::optional<int> EntityId;

    FIELDS(StatType, EntityId)
};

struct ChampionData {
    int Id = 0;
    std::string Name;
    /// The view in "Units/Champions/".
    std::string Model;
    std::string Icon;
    std::string SkillIcon;
    /// Gold for a level-up, by current level.
    data::PartLinearData UpgradeCost;
    /// A champion without it shows as not available and cannot be owned.
    bool CanBuy = false;
    std::string Attack;
    UnitRarity BaseRarity = UnitRarity::Common;
    meta::StatData StatData;
};

/// Every champion of the game.
class ChampionsConfig final : public data::BaseConfig<int, ChampionData> {
    ChampionData ParseData(const data::ConfigRow& row) const override;
};

} // namespace meta
