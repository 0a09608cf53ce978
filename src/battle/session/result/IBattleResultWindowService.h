#pragma once

#include "battle/session/BattleResult.h"
#include "data/rewards/RewardData.h"

namespace battle {

/// Closes a battle: shows how it went and grants its rewards.
class IBattleResultWindowService {
public:
    virtual ~IBattleResultWindowService() = default;

    virtual void Show(BattleResult battleResult, int starsCount, const data::RewardList& rewardsForKill,
                      Action onClosed) = 0;
};

} // namespace battle
