#pragma once

#include "engine/core/Enum.h"

namespace services {

/// What an advert is watched for. The member's name is the "placement" of its analytics event.
enum class AdRewardType {
    DailyQuest = 0,
    RefreshDailyLots = 1,
    BuyLot = 2,
    BattleReroll = 3,
    BattleLost = 4,
    FastRaid = 5,
    X2Victory = 6,
};
DESCRIBE_ENUM(AdRewardType, DailyQuest, RefreshDailyLots, BuyLot, BattleReroll, BattleLost, FastRaid, X2Victory)

} // namespace services
