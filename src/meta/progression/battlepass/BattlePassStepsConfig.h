#pragma once

#include "data/config/BaseConfig.h"
#include "data/rewards/RewardData.h"

namespace meta {

struct BattlePassStepDto {
    int PassNumber = 0;
    /// The points that reach the step. They also name it in the save.
    int StepProgress = 0;
    /// The step pays the first reward of each list.
    data::RewardList CommonRewards;
    data::RewardList PremiumRewards;
    /// The premium reward glows.
    bool IsBlink = false;
};

/// The ladder that every season of the battle pass climbs, from its lowest step up.
class BattlePassStepsConfig final : public data::BaseConfig<int, BattlePassStepDto, &BattlePassStepDto::StepProgress> {
public:
    std::string ConfigName() const override { return "BattlePassSteps"; }

private:
    BattlePassStepDto ParseData(const data::ConfigRow& row) const override;
};

} // namespace meta
