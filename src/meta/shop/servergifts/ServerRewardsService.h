#pragma once

#include "data/rewards/RewardData.h"

namespace data {
class RewardClaimer;
}

namespace services {
class IRemoteConfigService;
class ISaveLoadService;
class ServerRewardsSaveData;
} // namespace services

namespace meta {

class UnitInfoDataService;

/// One-time gifts announced through the remote configuration. The key is the prefix and the gift's id; the value is
/// such as {"unlocks": "MinBattleLevel:5", "rewards": "Resource:100:Gem"}.
class ServerRewardsService {
public:
    static constexpr const char* RemoteKeyPrefix = "server_reward_";

    INJECT(ServerRewardsService(services::IRemoteConfigService& remoteConfig, data::RewardClaimer& rewardClaimer,
                                services::ISaveLoadService& saves, UnitInfoDataService& unitInfo));

    /// Collects the gifts that are open and not claimed. A malformed one is logged and skipped.
    void CheckRewardsToClaim();
    bool HasRewardsToClaim() const { return !_rewardsToClaim.empty(); }
    /// Claims the first collected gift, if there is one.
    void ClaimRewards();

private:
    /// Fails for a unit that this version of the game does not have.
    void RequireKnownUnits(const data::RewardList& rewards) const;

    services::IRemoteConfigService& _remoteConfig;
    data::RewardClaimer& _rewardClaimer;
    services::ServerRewardsSaveData& _saveData;
    UnitInfoDataService& _unitInfo;
    OrderedMap<std::string, data::RewardList> _rewardsToClaim;
};

} // namespace meta
