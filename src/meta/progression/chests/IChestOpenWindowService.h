#pragma once

#include "data/rewards/RewardData.h"

namespace meta {

enum class ChestTypes { Summon = 0, Common = 1, Rare = 2, Legendary = 3 };
DESCRIBE_ENUM(ChestTypes, Summon, Common, Rare, Legendary)

struct ChestRewards {
    ChestTypes Type = ChestTypes::Common;
    data::RewardList Rewards;
};

/// Shows rewards that were already granted coming out of chests.
class IChestOpenWindowService {
public:
    virtual ~IChestOpenWindowService() = default;

    /// `premultipliedScale` divides the multipliers shown on unit cards. An empty list shows nothing.
    virtual void Show(ChestTypes type, const data::RewardList& rewards, int premultipliedScale) = 0;
    /// The chests open one after another. There must be at least one.
    virtual void Show(std::vector<ChestRewards> rewardsPerChest) = 0;
};

} // namespace meta
