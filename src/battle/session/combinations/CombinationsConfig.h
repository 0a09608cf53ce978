#pragma once

#include "battle/effects/EffectTypes.h"
#include "data/config/BaseConfig.h"

namespace battle {

struct CombinationData {
    EffectGroup DamageType = EffectGroup::Unknown;
    std::vector<std::string> AbilityIds;
};

/// The abilities that three champions of one element bring with them.
class CombinationsConfig final : public data::BaseConfig<EffectGroup, CombinationData, &CombinationData::DamageType> {
    CombinationData ParseData(const data::ConfigRow& row) const override {
        return {.DamageType = row.Enum<EffectGroup>(0), .AbilityIds = row.Texts(1)};
    }
};

} // namespace battle
