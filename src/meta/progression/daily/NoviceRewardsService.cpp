/*
 * Hands out the novice gifts in the order of the config. The number of gifts already claimed
 * serves as the index of the next one, so the saved progress alone decides which gift is due.
 */
#include "meta/progression/daily/NoviceRewardsService.h"

#include "data/constants/CommonConstantsConfig.h"
#include "data/rewards/RewardClaimer.h"
#include "data/rewards/RewardFactory.h"
#include "framework/time/ITimeService.h"
#include "services/progress/PlayerProgress.h"

namespace meta {

std::string DailyRewardsDataKey::ToString() const {
    return fmt::format("{0}(DayNumber: {1}, Type: {2})", TypeName<DailyRewardsDataKey>(), DayNumber, RewardType);
}

DailyRewardData DailyRewardsConfig::ParseData(const data::ConfigRow& row) const {
    // Column 0 holds the series, column 1 the day and column 2 the rewards.
    return {.Key = {.DayNumber = row.Int(1), .RewardType = row.Enum<DailyRewardType>(0)},
            .Rewards = data::RewardFactory::CreateRewardList(row[2])};
}

NoviceRewardsService::NoviceRewardsService(DailyRewardsConfig& config, services::ISaveLoadService& saves,
                                           data::CommonConstantsConfig& constants, ITimeService& time,
                                           data::RewardClaimer& rewardClaimer)
    : _saveData(saves.Progress().DailyRewards),
      _playerSaveData(saves.Progress().Player),
      _constants(constants),
      _timeService(time),
      _rewardClaimer(rewardClaimer) {
    // The order kept here matters, because gifts are later found by position.
    for (const auto& [key, gift] : config.Data()) {
        if (gift.Key.RewardType == DailyRewardType::Novice)
            _configRewards.push_back(gift);
    }
}

bool NoviceRewardsService::HasActiveReward() const {
    return _saveData.NoviceClaimedRewards().size() < _configRewards.size();
}

TimeSpan NoviceRewardsService::GetTimeToClaim() {
    const TimeSpan wait = _constants.FirstNoviceRewardDelayHours();
    const DateTime now = _timeService.UtcNow();
    DateTime& registration = _playerSaveData.RegistrationDate;
    // Works on the claim time, which is the registration date plus the wait, and then takes the
    // wait off again to store it. With a wait of 24 hours and a claim time 3 hours ahead, the date
    // becomes 21 hours ago and the result is 3 hours. The method therefore changes the player's
    // progress.
    registration = NextTimeWithinPeriod(registration + wait, now, wait, now + wait) - wait;
    return registration + wait - now;
}

const DailyRewardData& NoviceRewardsService::GetRewardToClaim() const {
    // With 2 gifts claimed this is index 2, the third gift. Call it only while `HasActiveReward`
    // holds.
    return _configRewards.at(_saveData.NoviceClaimedRewards().size());
}

void NoviceRewardsService::ClaimRewards() {
    if (!HasActiveReward() || !CanClaim())
        return;
    // Fetched before the day is marked as claimed, because from then on the index points to the
    // following gift.
    const DailyRewardData& gift = GetRewardToClaim();
    _rewardClaimer.ClaimAndShow(gift.Rewards, services::SaveReason::ClaimDailyRewards);
    _saveData.ClaimRewardAtDay(gift.Key.RewardType, gift.Key.DayNumber);
    _saveData.Save(services::SaveReason::ClaimDailyRewards, gift.Key.ToString());
}

} // namespace meta
