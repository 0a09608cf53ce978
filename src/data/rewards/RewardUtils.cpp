/*
 * Answers questions about reward lists and merges them. Two rewards count as the same thing when
 * IsSameSignature says so, which is the test behind both HasSameSignature and MergeRewards. The
 * other functions classify rewards by type or turn them into text.
 */
#include "data/rewards/RewardUtils.h"

#include "data/resources/ResourceUtils.h"
#include "data/text/StringExtensions.h"

namespace data {

bool RewardUtils::IsUnitReward(RewardType type) {
    return type == RewardType::Champion || type == RewardType::Turret || type == RewardType::BattleSkill;
}

bool RewardUtils::IsRandomReward(RewardType type) {
    return type == RewardType::RandomChampion || type == RewardType::RandomBattleSkill ||
           type == RewardType::RandomRuneStone;
}

bool RewardUtils::HasSameSignature(const RewardList& rewards, const RewardData& reward) {
    return std::ranges::any_of(rewards, [&](const RewardData& other) { return other.IsSameSignature(reward); });
}

const RewardData* RewardUtils::FindUnitReward(const RewardList& rewards) {
    const auto found = std::ranges::find_if(rewards, [](const RewardData& reward) { return IsUnitReward(reward); });
    // The pointer leads into the caller's list, so it must not outlive the list or a change that
    // moves its elements.
    return found != rewards.end() ? &*found : nullptr;
}

// Changes the list in place. If it already holds several rewards of that signature, the first one
// grows and the others stay as they are.
void RewardUtils::MergeRewards(RewardList& rewards, const RewardData& reward) {
    const auto same =
        std::ranges::find_if(rewards, [&](const RewardData& held) { return held.IsSameSignature(reward); });
    if (same != rewards.end())
        same->AddQuantity(reward);
    else
        rewards.push_back(reward);
}

// Leaves its input alone and folds it into a new list: 100 gold, 1 soul of champion 12 and 50 gold
// become 150 gold and 1 soul of champion 12. Each reward is compared with those merged so far, so
// the work grows with the square of the number of different rewards.
RewardList RewardUtils::MergeRewards(const RewardList& rewards) {
    RewardList merged;
    for (const RewardData& reward : rewards)
        MergeRewards(merged, reward);
    return merged;
}

std::string RewardUtils::GetIconText(const RewardData& reward) {
    if (const auto* resource = reward.TryAs<ResourceReward>())
        return ResourceUtils::GetIconText(resource->ResourceType);
    return reward.Type() == RewardType::Champion ? GetSoulIconTmpText() : "";
}

std::string RewardUtils::GetSoulIconTmpText() {
    return ToTmpSpriteText("soul_icon");
}

std::string RewardUtils::ToString(const RewardList& rewards) {
    std::vector<std::string> texts;
    for (const RewardData& reward : rewards)
        texts.push_back(reward.ToString());
    return fmt::format("{0}", fmt::join(texts, ", "));
}

} // namespace data
