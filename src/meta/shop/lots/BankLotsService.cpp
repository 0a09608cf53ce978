/*
 * Keeps the purchase counts of limited lots in the player's progress and finds the group that
 * sells a given reward. Counts are written at a purchase and cleared by the daily refresh, and
 * both paths ask for a save.
 */
#include "meta/shop/lots/BankLotsService.h"

#include "data/rewards/RewardUtils.h"
#include "meta/shop/lots/DailyLotsService.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"

namespace meta {

using services::SaveReason;

int BankLotsService::GetRemainedBuys(const BankLotData& lot) const {
    const int bought = _saves.Progress().DailyLots.LimitedLotBuys().GetOr(lot.LotId);
    // The subtraction is done in 64 bits and then clamped to int, so extreme values cannot
    // overflow. A limit of 3 with 5 bought gives -2.
    return math::SaturateToInt(int64_t{lot.DailyBuyLimit} - bought);
}

void BankLotsService::TryAddLimitedLotBought(const std::string& lotId) {
    _saves.Progress().DailyLots.AddLimitedLotBuy(lotId);
    _saves.SaveProgress(SaveReason::BankLimitedLotBought, lotId);
}

TimeSpan BankLotsService::GetTimeToRefresh() {
    return _dailyLots.NewDayRefreshRemainTime();
}

void BankLotsService::RefreshDailyLimitedLots() {
    bool hasCleared = false;
    for (const auto& [id, lot] : _lots.Data()) {
        // Lots without a limit are skipped before their counts are touched. The loop runs to the
        // end, and one save covers the lots that were cleared.
        if (lot.DailyBuyLimit > 0 && _saves.Progress().DailyLots.RefreshLimitedBuys(id))
            hasCleared = true;
    }
    if (hasCleared)
        _saves.SaveProgress(SaveReason::BankLotsRefreshed, "");
}

std::optional<std::string> BankGroupsService::TryGetGroupByReward(const data::RewardData& reward) const {
    for (const auto& [id, lot] : _lots.Data()) {
        if (data::RewardUtils::HasSameSignature(lot.Rewards, reward))
            return lot.GroupId;
    }
    Log::Error(" Can't find bank group for reward '{0}'", reward.Type());
    return std::nullopt;
}

} // namespace meta
