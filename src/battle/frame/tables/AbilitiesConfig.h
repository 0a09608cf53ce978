#pragma once

#include "battle/frame/stats/AbilityStats.h"
#include "data/config/BaseConfig.h"

namespace battle {

struct AbilityData {
    std::string Id;
    std::vector<std::string> EffectsNames;
    std::vector<std::string> StatusesNames;
    data::StatScalePartLinearData Cooldown;
    /// The columns that are the same at every level: all but the effects, the statuses and the cooldown.
    AbilityStats Common;
};

/// How each ability casts, whom it targets and what it launches.
class AbilitiesConfig final : public data::BaseConfig<std::string, AbilityData> {
public:
    std::string ConfigName() const override { return "Abilities"; }

private:
    AbilityData ParseData(const data::ConfigRow& row) const override;
};

} // namespace battle
