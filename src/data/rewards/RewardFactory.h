#pragma once

#include "data/rewards/RewardData.h"

namespace data {

/// Makes rewards from their texts, "Type:quantity:parameter" (such as "Resource:100:Gold"), and from saves.
class RewardFactory {
public:
    /// Rewards separated by commas; empty ones are skipped.
    static RewardList CreateRewardList(std::string_view text);
    static RewardList CreateRewardList(const std::vector<std::string>& texts);

    static RewardData CreateReward(std::string_view text);
    static RewardData CreateReward(RewardType type, int quantity, std::string_view parameter);
    static RewardData CreateReward(const RewardSave& save);
};

} // namespace data
