/*
 * Draws a buff at random for each stone from those that are unlocked, then settles the stone's
 * form. The reward overload only unpacks its quantity and rarity for the other one. The result has
 * one entry of quantity 1 per stone, so equal stones are not joined.
 */
#include "meta/collection/runes/RuneStoneRewardGenerator.h"

#include "framework/collections/RandomExtensions.h"
#include "meta/collection/runes/RuneStoneBuffsConfig.h"

namespace meta {

data::RewardList RuneStoneRewardGenerator::Generate(const data::RewardData& randomReward) const {
    return Generate(randomReward.Quantity, randomReward.As<data::RandomRuneStoneReward>().Rarity);
}

data::RewardList RuneStoneRewardGenerator::Generate(int quantity, RuneStoneRarity rarity,
                                                    std::optional<int> desiredForm) const {
    std::vector<const RuneStoneBuffsData*> candidates;
    for (const auto& [id, buff] : _buffs.Data()) {
        if (!buff.Unlock->IsLocked())
            candidates.push_back(&buff);
    }

    data::RewardList stones;
    for (int i = 0; i < quantity; ++i) {
        const RuneStoneBuffsData* buff = RandomExtensions::GetRandom(candidates);
        // Checked inside the loop, so a quantity of zero gives an empty list even with no buff
        // unlocked.
        if (!buff)
            Fail("No rune stone buff is unlocked");
        // The drawn index starts at 0 and forms at 1, so index 2 means form 3.
        const int form = desiredForm ? *desiredForm : 1 + RandomExtensions::GetRandomIndexByWeight(buff->FormWeights);
        stones.push_back({1, data::RuneStoneReward{form, rarity, {buff->Id}}});
    }
    return stones;
}

} // namespace meta
