#pragma once

#include "data/bags/WeightBag.h"
#include "meta/collection/summons/SummonsConfig.h"

namespace data {
class ResourceService;
}

namespace services {
class ISaveLoadService;
}

namespace meta {

/// Chooses the units to which a summon's cards go.
class SummonRewardsGenerator {
public:
    INJECT(SummonRewardsGenerator(services::ISaveLoadService& saves)) : _saves(saves) {}

    /// It is not sold out, and has a unit to give.
    bool CanGenerateFor(const SummonData& summon) const;
    std::vector<int> GetPossibleUnitIds(const SummonUnitsData& pool, SummonOptionType optionType) const;
    /// One card for each multiplier from each pool that has a unit, pool by pool.
    data::RewardList GenerateRewards(const SummonData& summon, const std::vector<int>& multipliers) const;

private:
    services::ISaveLoadService& _saves;
};

/// Offers summons and draws their cards. Each summon has a saved bag of multipliers, so that luck evens out over
/// a bag. The caller takes the price and claims the rewards.
class SummonsService {
public:
    INJECT(SummonsService(services::ISaveLoadService& saves, SummonRewardsGenerator& generator, SummonsConfig& summons,
                          data::ResourceService& resources));

    /// Rows of the table, extra options included.
    std::vector<const SummonData*> GetSummonsToShow() const;
    bool HasSummonToBuy() const;
    /// Only a price in a resource can count as affordable.
    bool CanBuySummon(const SummonData& summon) const;

    /// Draws from the summon's bag, and saves it.
    data::RewardList GenerateRewards(const SummonData& summon);
    /// Counts a purchase, without saving.
    void SetSummonBought(const SummonData& summon);

private:
    std::vector<int> ExtractRewardMultipliers(const SummonData& summon);

    services::ISaveLoadService& _saves;
    SummonRewardsGenerator& _generator;
    SummonsConfig& _summons;
    data::ResourceService& _resources;
};

} // namespace meta
