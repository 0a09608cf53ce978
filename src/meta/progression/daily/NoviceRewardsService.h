#pragma once

#include "data/config/BaseConfig.h"
#include "data/rewards/RewardData.h"
#include "meta/progression/daily/DailyRewardType.h"

namespace framework {
class ITimeService;
}

namespace data {
class CommonConstantsConfig;
class RewardClaimer;
} // namespace data

namespace services {
class DailyRewardsSaveData;
class ISaveLoadService;
class PlayerSaveData;
} // namespace services

namespace meta {

struct DailyRewardsDataKey {
    int DayNumber = 0;
    DailyRewardType RewardType = DailyRewardType::Novice;

    std::string ToString() const;
    auto operator<=>(const DailyRewardsDataKey&) const = default;
};

struct DailyRewardData {
    DailyRewardsDataKey Key;
    /// The souls of a unit, and perhaps a resource as a bonus.
    data::RewardList Rewards;

    std::string KeyText() const { return Key.ToString(); }
};

/// The gifts, in the order in which they are given; their day numbers only label them.
class DailyRewardsConfig final : public data::BaseConfig<std::string, DailyRewardData, &DailyRewardData::KeyText> {
    DailyRewardData ParseData(const data::ConfigRow& row) const override;
};

/// The gifts for a new player. Once the wait for the first is over, they can be taken one after another.
class NoviceRewardsService {
public:
    INJECT(NoviceRewardsService(DailyRewardsConfig& config, services::ISaveLoadService& saves,
                                data::CommonConstantsConfig& constants, ITimeService& time,
                                data::RewardClaimer& rewardClaimer));

    /// Whether a gift is left.
    bool HasActiveReward() const;
    /// Not const: a wait that a clock set back since the first start has left longer than the whole wait starts again
    /// from now, and the first start is stored so.
    TimeSpan GetTimeToClaim();
    bool CanClaim() { return GetTimeToClaim() <= TimeSpan(); }
    /// An error when none is left.
    const DailyRewardData& GetRewardToClaim() const;
    /// Takes the next gift, if it can be taken.
    void ClaimRewards();

private:
    std::vector<DailyRewardData> _configRewards;
    services::DailyRewardsSaveData& _saveData;
    services::PlayerSaveData& _playerSaveData;
    data::CommonConstantsConfig& _constants;
    ITimeService& _timeService;
    data::RewardClaimer& _rewardClaimer;
};

} // namespace meta
