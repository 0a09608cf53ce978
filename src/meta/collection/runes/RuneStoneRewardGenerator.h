#pragma once

#include "data/rewards/RewardData.h"

namespace meta {

class RuneStoneBuffsConfig;

/// Draws single rune stones, each with one of the buffs that are unlocked.
class RuneStoneRewardGenerator {
public:
    INJECT(RuneStoneRewardGenerator(RuneStoneBuffsConfig& buffs)) : _buffs(buffs) {}

    /// Takes a `RandomRuneStoneReward`.
    data::RewardList Generate(const data::RewardData& randomReward) const;
    /// Without a desired form, each stone's form is drawn by the weights of its buff.
    data::RewardList Generate(int quantity, RuneStoneRarity rarity, std::optional<int> desiredForm = {}) const;

private:
    RuneStoneBuffsConfig& _buffs;
};

} // namespace meta
