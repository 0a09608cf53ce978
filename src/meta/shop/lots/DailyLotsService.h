#pragma once

#include "meta/shop/lots/BankLotsConfig.h"

namespace framework {
class ITimeService;
}

namespace data {
class CommonConstantsConfig;
}

namespace services {
class DailyLotsSaveData;
class ISaveLoadService;
} // namespace services

namespace meta {

class RandomRewardGenerator;

/// The day's set of lots: one for each slot, drawn by weight, each to be bought once.
class DailyLotsService {
public:
    INJECT(DailyLotsService(DailyLotsConfig& config, services::ISaveLoadService& saves,
                            data::CommonConstantsConfig& constants, ITimeService& time,
                            RandomRewardGenerator& generator))
        : _config(config), _saves(saves), _constants(constants), _time(time), _generator(generator) {}

    const OrderedMap<std::string, DailyLotData>& LotDatas() const { return _config.Data(); }
    /// The rewards of each lot of the set, which is drawn first if there is none.
    OrderedMap<std::string, data::RewardList> GeneratedLots();

    bool IsBought(const std::string& lotId) const;
    /// It is in the set and has not been bought.
    bool IsOnSale(const std::string& lotId) const;
    bool IsFreeLot(const std::string& lotId) const { return _config[lotId].Price.Type() == data::PriceType::Free; }
    bool CanClaimFreeReward();
    void SetBought(const std::string& lotId);

    // The times left, and the questions that they answer, may store: a next refresh more than its period ahead of the
    // game's time is brought within it first, so that the answer and the saved date agree.
    TimeSpan NewDayRefreshRemainTime();
    bool ShouldRefreshOnNewDay() { return NewDayRefreshRemainTime() <= TimeSpan(); }
    /// It is written by the save that the day's draw asks for.
    void UpdateNextGameDayRefreshDate();
    void RefreshRewardsOnNewGameDay() { GenerateRewardSaves(); }

    TimeSpan ManualRefreshRemainTime();
    bool CanManualRefresh() { return ManualRefreshRemainTime() <= TimeSpan(); }
    /// Draws a new set and starts the cooldown.
    void ManualRefreshRewards();

private:
    /// The next refreshes, each stored within its period of `now` first.
    DateTime KeptNextDayRefresh(DateTime now);
    DateTime KeptNextManualRefresh(DateTime now);
    services::DailyLotsSaveData& Section() const;
    OrderedMap<std::string, data::RewardList> SavedLots() const;
    void GenerateRewardSaves();

    DailyLotsConfig& _config;
    services::ISaveLoadService& _saves;
    data::CommonConstantsConfig& _constants;
    ITimeService& _time;
    RandomRewardGenerator& _generator;
};

} // namespace meta
