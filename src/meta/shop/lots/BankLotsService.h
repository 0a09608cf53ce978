#pragma once

#include "meta/shop/lots/BankLotsConfig.h"

namespace services {
class ISaveLoadService;
}

namespace meta {

class DailyLotsService;

/// Counts the day's purchases of the lots that have a daily limit.
class BankLotsService {
public:
    INJECT(BankLotsService(services::ISaveLoadService& saves, BankLotsConfig& lots, DailyLotsService& dailyLots))
        : _saves(saves), _lots(lots), _dailyLots(dailyLots) {}

    /// Negative when the limit was lowered below the count.
    int GetRemainedBuys(const BankLotData& lot) const;
    bool IsSoldOut(const BankLotData& lot) const { return lot.DailyBuyLimit > 0 && GetRemainedBuys(lot) <= 0; }
    void TryAddLimitedLotBought(const std::string& lotId);

    /// The limits are reset together with the daily lots. Not const: the daily lots' time left may store their next
    /// refresh.
    TimeSpan GetTimeToRefresh();
    void RefreshDailyLimitedLots();

private:
    services::ISaveLoadService& _saves;
    BankLotsConfig& _lots;
    DailyLotsService& _dailyLots;
};

/// Tells where in the bank something is sold.
class BankGroupsService {
public:
    INJECT(BankGroupsService(BankLotsConfig& lots)) : _lots(lots) {}

    bool HasBankLot(const std::string& lotId) const { return _lots.Find(lotId) != nullptr; }
    /// The group of the first lot that grants such a reward; none, after an error report, when no lot does.
    std::optional<std::string> TryGetGroupByReward(const data::RewardData& reward) const;

private:
    BankLotsConfig& _lots;
};

} // namespace meta
