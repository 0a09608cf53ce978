#pragma once

#include "meta/progression/battlepass/IBattlePassService.h"

namespace framework {
class ITimeService;
}

namespace data {
class CommonConstantsConfig;
}

namespace services {
class BattlePassSaveData;
class ISaveLoadService;
} // namespace services

namespace meta {

class BattlePassStepsConfig;

/// Keeps the season's time. It only notices that a season is over: the pass window is what rolls it over.
class BattlePassService final : public Owner, public IBattlePassService {
public:
    /// Refuses seasons of no length.
    INJECT(BattlePassService(data::CommonConstantsConfig& constants, services::ISaveLoadService& saves,
                             ITimeService& time, BattlePassStepsConfig& steps));

    bool HasPremium() const override;
    bool SeasonEnded() const override { return _seasonEnded; }
    TimeSpan TimeToNextSeason() override;
    int SeasonLevels() const override;

    void Initialize() override;
    void CompleteNewSeason() override;
    void UpgradeBp() override;
    data::RewardList GetAllPremiumRewards() const override;

private:
    bool IsSeasonOver() { return TimeToNextSeason() <= TimeSpan(); }
    /// The end of a season more than a season ahead of now, which a clock that has since gone back left there, comes
    /// back by whole seasons to the end of the season that holds now, as the seasons follow one another.
    void KeepSeasonWithinItsPeriod();
    Task<> WatchSeason();

    data::CommonConstantsConfig& _commonConstantsConfig;
    services::BattlePassSaveData& _battlePassSaveData;
    ITimeService& _time;
    BattlePassStepsConfig& _battlePassStepsConfig;
    bool _seasonEnded = false;
};

} // namespace meta
