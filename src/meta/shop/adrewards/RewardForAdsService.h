#pragma once

#include "framework/Prelude.h"
#include "meta/shop/adrewards/IRewardForAdsService.h"

namespace framework {
class ITimeService;
}

namespace data {
class CommonConstantsConfig;
}

namespace services {
class AdsSaveData;
class ISaveLoadService;
class TimersSaveData;
} // namespace services

namespace meta {

class RewardForAdsPresenter;

/// Hands out the tokens that allow the advert: a few in each cycle, with a pause after each. A token is given only
/// when the pop-up queue asks, which it does after a lost battle.
class RewardForAdsService final : public Owner, public IRewardForAdsService {
public:
    /// The timers for the end of the cycle and for the end of the pause.
    static constexpr const char* BattleLostRefreshTokensDateKey = "BattleLostRefreshTokensDateKey";
    static constexpr const char* BattleLostNextTokenActiveDateKey = "BattleLostNextTokenActiveDateKey";

    INJECT(RewardForAdsService(RewardForAdsPresenter& presenter, data::CommonConstantsConfig& constants,
                               ITimeService& time, services::ISaveLoadService& saves));

    std::string GetButtonText() override;
    ui::PushWindowDto CreatePushWindowDto() override;
    bool CanShowRewardForAds() override;
    void Show() override;

private:
    bool UpdateAndCheckForPush();
    void TryRefreshCycle();
    void TryGiveNextToken();
    void OnRewardClaimed();
    /// A timer further ahead of the game's time than its cooldown is brought back to the cooldown from now, and stored
    /// so, before the timers are asked about.
    void KeepTimersWithinTheirPeriods();
    bool IsRunning(const std::string& timer) const;
    bool HasTokensLeft() const;
    std::string SaveInfo() const;

    RewardForAdsPresenter& _presenter;
    data::CommonConstantsConfig& _constants;
    ITimeService& _timeService;
    services::AdsSaveData& _adsSaveData;
    services::TimersSaveData& _timers;
};

} // namespace meta
