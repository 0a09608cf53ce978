/*
 * Puts rewards into the player's data. ApplyRewards hands the list to ApplyReward one reward at a
 * time and then saves once; ApplyReward finds the kind the reward holds and passes its quantity to
 * the service that keeps it, or to ApplyCustomReward. Init registers the battle pass in Hooks,
 * where the BpPremium case looks it up, so Init has to run before such a reward is applied.
 */
#include "data/rewards/ApplyRewardService.h"

#include "data/rewards/RewardUtils.h"
#include "data/text/TagUtils.h"
#include "framework/time/ITimeService.h"
#include "meta/collection/champions/ChampionService.h"
#include "meta/collection/runes/RuneStonesService.h"
#include "meta/collection/skills/BattleSkillService.h"
#include "meta/progression/battlepass/IBattlePassService.h"
#include "services/progress/PlayerProgress.h"

namespace data {

void ApplyRewardService::Init(meta::IBattlePassService& battlePass) {
    Hooks::Set(battlePass);
}

void ApplyRewardService::ApplyRewards(const RewardList& rewards, services::SaveReason reason) {
    for (const RewardData& reward : rewards)
        ApplyReward(reward, reason);
    // Runs for an empty list too, so a call without rewards still saves. The text names the
    // rewards as they were applied.
    _saves.SaveProgress(reason, "ApplyRewards: " + RewardUtils::ToString(rewards));
}

// Makes no save call of its own, so a caller that comes here directly has to see to that. A reward
// holds a single kind, so at most one TryAs succeeds and the order of those branches does not
// matter.
void ApplyRewardService::ApplyReward(const RewardData& reward, services::SaveReason reason) {
    if (const auto* resource = reward.TryAs<ResourceReward>())
        _resources.AddResource(resource->ResourceType, reward.Quantity, reason);
    else if (const auto* champion = reward.TryAs<ChampionReward>())
        _champions.AddSouls(champion->ChampionId, reward.Quantity);
    else if (const auto* skill = reward.TryAs<BattleSkillReward>())
        _battleSkills.AddSouls(skill->BattleSkillId, reward.Quantity);
    else if (const auto* custom = reward.TryAs<CustomReward>())
        ApplyCustomReward(custom->CustomType, reward.Quantity);
    else if (const auto* rune = reward.TryAs<RuneStoneReward>())
        _runeStones.AddRuneStone(rune->FormId, rune->Rarity, rune->BuffIds, reward.Quantity);
    else if (RewardUtils::IsRandomReward(reward))
        Fail("Can't apply {0} - it's actually random", reward.Type());
    else
        Fail("No implementation of 'ApplyRewards()' for RewardData type '{0}'", reward.KindName());
}

void ApplyRewardService::ApplyCustomReward(CustomRewardType type, int quantity) {
    switch (type) {
    case CustomRewardType::NoAds:
        // The days go into two parts of the progress, Ads and Player, so a change to how they are
        // recorded concerns both.
        _saves.Progress().Ads.AddNoAds(quantity, _time.UtcNow());
        _saves.Progress().Player.AddNoAds(quantity, _time.UtcNow());
        break;
    case CustomRewardType::BpPremium:
        // With premium already held the reward changes nothing, and the quantity plays no part.
        if (auto& battlePass = Hooks::Get<meta::IBattlePassService>(); !battlePass.HasPremium())
            battlePass.UpgradeBp();
        break;
    case CustomRewardType::PremiumRoadmap:
        // The reward does not say which road map; the window that sells one activates it by itself.
        Log::Error("{0} Implement apply of {1}", TagUtils::ToDo, type);
        break;
    default: Fail("Not supported ApplyCustomReward() for {0}", type);
    }
}

} // namespace data
