#include "meta/shop/servergifts/ServerRewardsService.h"

#include "data/config/JsonUtils.h"
#include "data/rewards/RewardClaimer.h"
#include "data/rewards/RewardFactory.h"
#include "data/rewards/RewardUtils.h"
#include "data/unlocks/UnlocksFactory.h"
#include "meta/collection/units/UnitInfoDataService.h"
#include "services/progress/PlayerProgress.h"
#include "services/remote/RemoteConfigService.h"

#include <nlohmann/json.hpp>

namespace meta {
namespace {

/// What is wrong with a gift that is not JSON, or JSON but not an object of texts; none for a gift of that shape.
std::optional<std::string> ShapeFault(const std::string& value) {
    Json gift;
    try {
        gift = json::ParseWithoutQuoting(value);
    } catch (const std::exception& error) {
        return fmt::format("it is not JSON ({0})", error.what());
    }
    if (gift.is_null())
        return std::nullopt;
    if (!gift.is_object())
        return "it is not an object";
    for (const auto& [member, content] : gift.items()) {
        if (!content.is_string())
            return fmt::format("its '{0}' is not a text", member);
    }
    return std::nullopt;
}

/// Empty for a gift that is locked or malformed, which is logged with its id as any other skipped gift is. A
/// condition or a reward that can't be read throws.
data::RewardList ReadOpenRewards(const std::string& id, const std::string& value) {
    if (const std::optional<std::string> fault = ShapeFault(value)) {
        Log::Error("Skipped the server reward '{0}': {1}: {2}", id, *fault, value);
        return {};
    }
    const auto members = data::JsonUtils::ToDeserialized<OrderedMap<std::string, std::string>>(value);
    if (!members || !members->contains("unlocks")) {
        Log::Error("Skipped the server reward '{0}': missed 'unlocks' in server reward data: {1}", id, value);
        return {};
    }
    if (data::UnlocksFactory::ParseUnlock(members->at("unlocks"))->IsLocked())
        return {};
    if (!members->contains("rewards")) {
        Log::Error("Skipped the server reward '{0}': missed 'rewards' in server reward data: {1}", id, value);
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
            data::RewardList rewards = ReadOpenRewards(id, _remoteConfig.GetValue(key));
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
