/*
 * Decides when a player may watch an advert after a lost battle, using one active token, a count
 * of claimed tokens and two timers, all kept in the save. The pop-up queue calls
 * UpdateAndCheckForPush, which may activate a token, and then Show opens the window. When the
 * presenter reports a claimed reward, OnRewardClaimed spends the token and starts the timers that
 * hold back the next one.
 */
#include "meta/shop/adrewards/RewardForAdsService.h"

#include "data/constants/CommonConstantsConfig.h"
#include "data/resources/ResourceUtils.h"
#include "framework/time/ITimeService.h"
#include "meta/shop/adrewards/RewardForAdsWindow.h"
#include "services/progress/PlayerProgress.h"
#include "ui/popups/PushWindowQueue.h"

namespace meta {

using services::SaveReason;

// References into the saved progress are kept, so that progress object must stay in place while
// the service lives.
RewardForAdsService::RewardForAdsService(RewardForAdsPresenter& presenter, data::CommonConstantsConfig& constants,
                                         ITimeService& time, services::ISaveLoadService& saves)
    : _presenter(presenter),
      _constants(constants),
      _timeService(time),
      _adsSaveData(saves.Progress().Ads),
      _timers(saves.Progress().Timers) {
    Listen(_presenter.RewardClaimed, [this] { OnRewardClaimed(); });
}

std::string RewardForAdsService::GetButtonText() {
    // The list must not be empty, or `at` throws, and its first reward must be a resource.
    const data::RewardData& reward = _constants.BattleLostAdsRewards().at(0);
    return data::ResourceUtils::ToPriceString(reward.As<data::ResourceReward>().ResourceType, reward.Quantity, false);
}

ui::PushWindowDto RewardForAdsService::CreatePushWindowDto() {
    // The check is not a plain query: it can hand out a token and save. Both callbacks capture
    // `this`, so the service must outlive the queued window.
    return {"RewardForAdsWindow", [this] { return UpdateAndCheckForPush(); }, [this] { Show(); }, false};
}

bool RewardForAdsService::CanShowRewardForAds() {
    return _adsSaveData.IsBattleLostTokenActive;
}

void RewardForAdsService::Show() {
    // The presenter gets the check itself and not its result, because it asks again on the click
    // and after the advert.
    if (CanShowRewardForAds())
        _presenter.Show(_constants.BattleLostAdsRewards(), [this] { return CanShowRewardForAds(); });
}

bool RewardForAdsService::UpdateAndCheckForPush() {
    if (_constants.BattleLostAdsUnlock()->IsLocked())
        return false;
    // The order matters. Timers are corrected before they are read, and a new cycle is tried
    // before the next token: if it gives one, TryGiveNextToken finds a token active and does
    // nothing.
    KeepTimersWithinTheirPeriods();
    TryRefreshCycle();
    TryGiveNextToken();
    return CanShowRewardForAds();
}

void RewardForAdsService::TryRefreshCycle() {
    // A missing timer counts as not running, so a player who has never claimed gets a token at
    // once. A token not yet used holds back the refresh.
    if (_adsSaveData.IsBattleLostTokenActive || IsRunning(BattleLostRefreshTokensDateKey))
        return;
    _adsSaveData.IsBattleLostTokenActive = true;
    _adsSaveData.BattleLostClaimedTokensCount = 0;
    _timers.RemoveTimer(BattleLostRefreshTokensDateKey);
    _adsSaveData.Save(SaveReason::BattleLostAdsRefreshTokens, "");
}

void RewardForAdsService::TryGiveNextToken() {
    // Once the limit is reached, the end of the pause gives nothing and the player waits for a new
    // cycle.
    if (_adsSaveData.IsBattleLostTokenActive || IsRunning(BattleLostNextTokenActiveDateKey) || !HasTokensLeft())
        return;
    _adsSaveData.IsBattleLostTokenActive = true;
    _timers.RemoveTimer(BattleLostNextTokenActiveDateKey);
    _adsSaveData.Save(SaveReason::BattleLostAdsGiveNextToken, SaveInfo());
}

void RewardForAdsService::OnRewardClaimed() {
    const DateTime now = _timeService.UtcNow();
    _adsSaveData.IsBattleLostTokenActive = false;
    // The cycle is timed from its first claim, not from the moment the token was given. With a
    // limit of 2, the first claim starts both timers; the second brings the count to 2 and starts
    // neither, so the next token comes when the cycle ends.
    if (++_adsSaveData.BattleLostClaimedTokensCount == 1)
        _timers.SetTimer(BattleLostRefreshTokensDateKey, now + _constants.BattleLostAdsRefreshCooldown());
    if (HasTokensLeft())
        _timers.SetTimer(BattleLostNextTokenActiveDateKey, now + _constants.BattleLostAdsTokenCooldown());
    // Saved after all the changes, so the text carries the new count.
    _adsSaveData.Save(SaveReason::BattleLostAdsRewardClaimed, SaveInfo());
}

void RewardForAdsService::KeepTimersWithinTheirPeriods() {
    const DateTime now = _timeService.UtcNow();
    for (const auto& [timer, period] :
         {std::pair{BattleLostRefreshTokensDateKey, _constants.BattleLostAdsRefreshCooldown()},
          std::pair{BattleLostNextTokenActiveDateKey, _constants.BattleLostAdsTokenCooldown()}}) {
        // An end can lie too far ahead if the clock has moved back or the cooldown was shortened.
        // With a cooldown of 2 hours, an end 5 hours away becomes 2 hours from now, while one an
        // hour away is kept.
        const std::optional<DateTime> end = _timers.TryGetTimer(timer);
        if (!end)
            continue;
        if (const DateTime kept = NextTimeWithinPeriod(*end, now, period, now + period); kept != *end)
            _timers.SetTimer(timer, kept);
    }
}

bool RewardForAdsService::IsRunning(const std::string& timer) const {
    const std::optional<DateTime> end = _timers.TryGetTimer(timer);
    // A timer that ends exactly now is still running.
    return end && *end >= _timeService.UtcNow();
}

bool RewardForAdsService::HasTokensLeft() const {
    return _adsSaveData.BattleLostClaimedTokensCount < _constants.BattleLostAdsTokensLimit();
}

std::string RewardForAdsService::SaveInfo() const {
    return fmt::format("Claimed tokens count: {0}", _adsSaveData.BattleLostClaimedTokensCount);
}

} // namespace meta
