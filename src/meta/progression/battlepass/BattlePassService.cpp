/*
 * Keeps the season's start, number and pass type in the save data. Initialize prepares them on the
 * first run and launches WatchSeason, which raises _seasonEnded; CompleteNewSeason lowers it,
 * moves to the current season and resets the pass type.
 */
#include "meta/progression/battlepass/BattlePassService.h"

#include "data/constants/CommonConstantsConfig.h"
#include "data/rewards/RewardFactory.h"
#include "data/rewards/RewardUtils.h"
#include "framework/time/ITimeService.h"
#include "meta/progression/battlepass/BattlePassStepsConfig.h"
#include "services/progress/PlayerProgress.h"

namespace meta {

using services::SaveReason;

BattlePassStepDto BattlePassStepsConfig::ParseData(const data::ConfigRow& row) const {
    return {.PassNumber = row.Int(0),
            .StepProgress = row.Int(1),
            .CommonRewards = data::RewardFactory::CreateRewardList(row[2]),
            .PremiumRewards = data::RewardFactory::CreateRewardList(row[3]),
            .IsBlink = row.Bool(4)};
}

BattlePassService::BattlePassService(data::CommonConstantsConfig& constants, services::ISaveLoadService& saves,
                                     ITimeService& time, BattlePassStepsConfig& steps)
    : _commonConstantsConfig(constants),
      _battlePassSaveData(saves.Progress().BattlePass),
      _time(time),
      _battlePassStepsConfig(steps) {
    // Refuses a duration of zero or less: KeepSeasonWithinItsPeriod divides by it, and the loop in
    // CompleteNewSeason relies on it to move the start forward.
    if (constants.BattlePassDuration() <= TimeSpan())
        Fail("The constant 'battle_pass_duration' must be at least one day");
}

bool BattlePassService::HasPremium() const {
    return _battlePassSaveData.PassType() == BattlePassType::Premium;
}

TimeSpan BattlePassService::TimeToNextSeason() {
    KeepSeasonWithinItsPeriod();
    // The start is corrected first, as the rest is counted from it: a 30-day season begun 12 days
    // ago has 18 days left.
    return _commonConstantsConfig.BattlePassDuration() - (_time.UtcNow() - _battlePassSaveData.BattlePassStartTime);
}

// Pulls back a season whose end lies too far ahead, for instance after the clock was set back. A
// season already past its end is left to CompleteNewSeason.
void BattlePassService::KeepSeasonWithinItsPeriod() {
    const TimeSpan season = _commonConstantsConfig.BattlePassDuration();
    const DateTime now = _time.UtcNow();
    DateTime& start = _battlePassSaveData.BattlePassStartTime;
    const DateTime end = start + season;
    if (end <= now)
        return;
    // Counts the whole seasons to take off the end. With 30-day seasons and an end 75 days away it
    // gives 2, which leaves 15 days. The one tick taken off makes an end exactly 30 days away give
    // 0, not 1.
    const int64_t seasonsAhead = ((end - now).Ticks - 1) / season.Ticks;
    start = NextTimeWithinPeriod(end, now, season, end - season * seasonsAhead) - season;
    // A first season that the table sets to begin later still waits for that date.
    if (_commonConstantsConfig.HasBattlePassStartDate())
        start = std::max(start, std::min(end - season, _commonConstantsConfig.BattlePassStartDate(now)));
}

int BattlePassService::SeasonLevels() const {
    return static_cast<int>(_battlePassStepsConfig.Data().size());
}

void BattlePassService::Initialize() {
    if (!_battlePassSaveData.IsBattlePassInitialized()) {
        // The start and the number must be set before CompleteNewSeason, which advances both if
        // that start is already more than a season old.
        _battlePassSaveData.BattlePassStartTime = _commonConstantsConfig.BattlePassStartDate(_time.UtcNow());
        _battlePassSaveData.BattlePassSeason = 1;
        CompleteNewSeason();
        _battlePassSaveData.InitializeBattlePass();
        _battlePassSaveData.Save(SaveReason::BattlePassNewSeason, "BattlePass initialized");
    }
    Launch(WatchSeason());
}

Task<> BattlePassService::WatchSeason() {
    constexpr float CheckSeconds = 1;
    for (;;) {
        // Only raises the flag, checking before the first delay; the season does not change until
        // CompleteNewSeason is called.
        if (IsSeasonOver())
            _seasonEnded = true;
        co_await Delay(CheckSeconds);
    }
}

void BattlePassService::CompleteNewSeason() {
    _seasonEnded = false;
    // Repeats for a player away for several seasons, so that the start and the number advance
    // together.
    while (IsSeasonOver()) {
        _battlePassSaveData.BattlePassStartTime += _commonConstantsConfig.BattlePassDuration();
        ++_battlePassSaveData.BattlePassSeason;
    }
    _battlePassSaveData.ResetPassType();
    _battlePassSaveData.Save(SaveReason::BattlePassNewSeason,
                             fmt::format("BattlePass upgraded to season {0}", _battlePassSaveData.BattlePassSeason));
}

void BattlePassService::UpgradeBp() {
    _battlePassSaveData.UpgradePassType();
    _battlePassSaveData.Save(SaveReason::BattlePassTypeUpgraded,
                             fmt::format("BattlePass type: {0}", _battlePassSaveData.PassType()));
}

// Covers the steps of the whole table, whatever the player has reached or claimed.
data::RewardList BattlePassService::GetAllPremiumRewards() const {
    data::RewardList rewards;
    for (const auto& [points, step] : _battlePassStepsConfig.Data()) {
        for (const data::RewardData& reward : step.PremiumRewards)
            data::RewardUtils::MergeRewards(rewards, reward);
    }
    return rewards;
}

} // namespace meta
