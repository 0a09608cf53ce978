/*
 * Resolves the random entries of a reward list into concrete ones. Champions and skills are drawn
 * from the ids the player owns, rune stones are left to their own generator, and other rewards
 * pass through unchanged. The result can be shorter or longer than the input, so indices of the
 * two lists need not match.
 */
#include "meta/progression/rewards/RandomRewardGenerator.h"

#include "framework/collections/RandomExtensions.h"
#include "meta/collection/champions/ChampionService.h"
#include "meta/collection/runes/RuneStoneRewardGenerator.h"
#include "meta/collection/skills/BattleSkillService.h"

namespace meta {
namespace {

std::optional<int> ChooseId(data::RandomRewardParamType paramType, const std::vector<int>& ownedIds) {
    // Owned units are the one pool handled here; another kind of pool needs its own branch.
    if (paramType != data::RandomRewardParamType::InCollection)
        Fail("Unprocessed RandomRewardParamType{0}", paramType);
    if (ownedIds.empty())
        Log::Error("A random reward is dropped: the player owns no unit of its kind");
    return RandomExtensions::TryPickRandom(ownedIds);
}

} // namespace

data::RewardList RandomRewardGenerator::Generate(const data::RewardList& rewards) const {
    data::RewardList result;
    for (const data::RewardData& reward : rewards) {
        if (const auto* champion = reward.TryAs<data::RandomChampionReward>()) {
            // One id is drawn for the whole quantity: a reward of 5 random champions becomes 5 of
            // the same champion. Without an id the entry is left out.
            if (const auto id = ChooseId(champion->ParamType, _champions.GetOwnedIds()))
                result.push_back({reward.Quantity, data::ChampionReward{*id}});
        } else if (const auto* skill = reward.TryAs<data::RandomBattleSkillReward>()) {
            if (const auto id = ChooseId(skill->ParamType, _battleSkills.GetOwnedIds()))
                result.push_back({reward.Quantity, data::BattleSkillReward{*id}});
        } else if (reward.Type() == data::RewardType::RandomRuneStone) {
            // One rune stone entry may turn into several rewards, which take its place in the
            // order.
            std::ranges::move(_runeStones.Generate(reward), std::back_inserter(result));
        } else {
            result.push_back(reward);
        }
    }
    return result;
}

} // namespace meta
