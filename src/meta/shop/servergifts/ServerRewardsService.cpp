#include "meta/shop/servergifts/ServerRewardsService.h"

#include "data/config/JsonUtils.h"
#include "data/rewards/RewardClaimer.h"
#include "data/rewards/RewardFactory.h"
#include "data/rewards/RewardUtils.h"
#include "data/unlocks/UnlocksFactory.h"
#include "meta/collection/units/UnitInfoDataService.h"
#include "services/progress/PlayerProgress.h"
#include "services/remote/RemoteConfigService.h"

namespace meta {
namespace {

/// Empty for a gift that is locked or lacks a member. A condition or a reward that can't be read throws.
data::RewardList ReadOpenRewards(const std::string& value) {
    const auto members = data::JsonUtils::ToDeserialized<OrderedMap<std::string, std::string>>(value);
    if (!members || !members->contains("unlocks")) {
        Log::Error("missed 'unlocks' in server reward data: {0}", value);
        return {};
    }
    if (data::UnlocksFactory::ParseUnlock(members->at("unlocks"))->IsLocked())
        return {};
    if (!members->contains("rewards")) {
        Log::Error("missed 'rewards' in server reward data: {0}", value);
        return {};
    }
    return data::RewardFactory::CreateRewardList(members->at("rewards"));
}

/// A gift only gives: one that would take something away is as bad as one that can't be read.
void RequireNoNegativeQuantity(const data::RewardList& rewards) {
    for (const data::RewardData& reward : rewards) {
        if (reward.Quantity < 0)
            Fail("A gift can't take away {0}", reward.ToString());
    }
}

} // namespace

ServerRewardsService::ServerRewardsService(services::IRemoteConfigService& remoteConfig,
                                           data::RewardClaimer& rewardClaimer, services::ISaveLoadService& saves,
                                           UnitInfoDataService& unitInfo)
    : _remoteConfig(remoteConfig),
      _rewardClaimer(rewardClaimer),
      _saveData(saves.Progress().ServerRewards),
      _unitInfo(unitInfo) {}

void ServerRewardsService::CheckRewardsToClaim() {
    for (const std::string& key : _remoteConfig.GetKeysByPrefix(RemoteKeyPrefix)) {
        const std::string id = engine::strings::ReplaceAll(key, RemoteKeyPrefix, "");
        if (_saveData.IsRewardClaimed(id) || _rewardsToClaim.contains(id))
            continue;
        try {
            data::RewardList rewards = ReadOpenRewards(_remoteConfig.GetValue(key));
            RequireNoNegativeQuantity(rewards);
            RequireKnownUnits(rewards);
            if (!rewards.empty())
                _rewardsToClaim.Add(id, std::move(rewards));
        } catch (const std::exception& exception) {
            Log::Error("Skipped the server reward '{0}': {1}", id, exception.what());
        }
    }
}

void ServerRewardsService::RequireKnownUnits(const data::RewardList& rewards) const {
    for (const data::RewardData& reward : rewards) {
        if (data::RewardUtils::IsUnitReward(reward))
            _unitInfo.ToUnitInfoData(reward);
    }
}

void ServerRewardsService::ClaimRewards() {
    if (!HasRewardsToClaim())
        return;
    const auto [id, rewards] = *_rewardsToClaim.begin();
    // Recorded first: a list that fails halfway must not pay its first half on every tap.
    _rewardsToClaim.erase(id);
    _saveData.SetRewardClaimed(id);
    _saveData.Save(services::SaveReason::ClaimServerRewards, id);
    _rewardClaimer.ClaimAndShow(rewards, services::SaveReason::ClaimServerRewards);
}

} // namespace meta
