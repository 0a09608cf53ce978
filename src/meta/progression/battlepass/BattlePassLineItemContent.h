#pragma once

#include "data/rewards/RewardData.h"
#include "meta/progression/battlepass/BattlePassType.h"
#include "ui/rewards/RewardState.h"

namespace meta {

enum class BattlePassItemState { Empty = 0, Reward = 1, PassInfo = 2 };

/// One of the two rewards of a step.
struct BattlePassItemData {
    BattlePassType PassType = BattlePassType::Unknown;
    int BackgroundId = 0;
    data::RewardData Reward{};
    ui::RewardState State = ui::RewardState::Locked;
};

/// What one box of the pass's list shows. All but `ItemState` is for a step.
struct BattlePassLineItemContent {
    const BattlePassItemData& GetItem(BattlePassType line) const {
        return line == BattlePassType::Common ? RightItem : LeftItem;
    }
    const data::RewardData& GetReward(BattlePassType line) const { return GetItem(line).Reward; }
    bool HasItemIn(ui::RewardState state) const { return LeftItem.State == state || RightItem.State == state; }

    /// The step's bar runs from halfway below it to halfway above.
    float MinProgress = 0;
    int StepProgress = 0;
    float MaxProgress = 0;
    int ActualProgress = 0;
    BattlePassType PlayerPassType = BattlePassType::Unknown;
    int StepNumber = 0;
    bool IsBlink = false;
    /// The premium reward and the common one.
    BattlePassItemData LeftItem{};
    BattlePassItemData RightItem{};
    BattlePassItemState ItemState = BattlePassItemState::Empty;
};

} // namespace meta
