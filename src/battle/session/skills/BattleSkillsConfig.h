#pragma once

#include "data/config/BaseConfig.h"
#include "meta/collection/units/CharacteristicType.h"
#include "meta/collection/units/UnitRarity.h"

namespace battle {

struct BattleSkillData {
    int Id = 0;
    std::string Name;
    std::string Icon;
    std::string SkillIcon;
    /// Cast together.
    std::vector<std::string> AbilityIds;
    data::PartLinearData UpgradeCost;
    meta::UnitRarity BaseRarity = meta::UnitRarity::Common;
    /// How often its card can be chosen in one battle.
    int ApplyTimes = 0;
    /// The draw at which its card joins the pool; 0 keeps it out.
    int MinDrawAllow = 0;
    std::vector<meta::CharacteristicType> ViewCharacteristics;
};

/// The spells that the player collects and takes into battle.
class BattleSkillsConfig final : public data::BaseConfig<int, BattleSkillData> {
    BattleSkillData ParseData(const data::ConfigRow& row) const override {
        return {.Id = row.Int(0),
                .Name = row[1],
                .Icon = row[2],
                .SkillIcon = row[3],
                .AbilityIds = row.Texts(4),
                .UpgradeCost = row.LevelTable(5),
                .BaseRarity = row.Enum<meta::UnitRarity>(6),
                .ApplyTimes = row.Int(7),
                .MinDrawAllow = row.Int(8),
                .ViewCharacteristics = data::EnumParser<meta::CharacteristicType>::Convert(row.Texts(9))};
    }
};

} // namespace battle
