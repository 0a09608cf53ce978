#pragma once

#include "data/rewards/RewardData.h"

namespace data {

/// Sorting, merging and labelling rewards.
class RewardUtils {
public:
    static bool IsUnitReward(RewardType type);
    static bool IsUnitReward(const RewardData& reward) { return IsUnitReward(reward.Type()); }
    static bool IsRandomReward(RewardType type);
    static bool IsRandomReward(const RewardData& reward) { return IsRandomReward(reward.Type()); }

    /// Whether one of the rewards differs from `reward` in quantity at most.
    static bool HasSameSignature(const RewardList& rewards, const RewardData& reward);
    /// Null when there is none.
    static const RewardData* FindUnitReward(const RewardList& rewards);

    /// Adds the reward to the first one of its signature, or else appends it.
    static void MergeRewards(RewardList& rewards, const RewardData& reward);
    /// Each signature once, where it first occurred, with its total quantity.
    static RewardList MergeRewards(const RewardList& rewards);

    /// The inline sprite tag of a resource or of champion souls; empty for the other kinds.
    static std::string GetIconText(const RewardData& reward);
    static std::string GetSoulIconTmpText();

    /// The rewards joined by ", ", for logs.
    static std::string ToString(const RewardList& rewards);
};

} // namespace data
