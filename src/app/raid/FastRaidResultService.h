#pragma once

#include "data/prices/PriceData.h"
#include "data/resources/ResourceService.h"

namespace data {
class CommonConstantsConfig;
class MaxResourceService;
class RewardClaimer;
} // namespace data
namespace services {
class BattlesSaveData;
class IAdsService;
class LevelAnalyzer;
} // namespace services

namespace app {

class FastRaidResultPresenter;

/// Grants the reward of a battle without playing one, for an attempt and a price that rises as attempts are used.
class IFastRaidResultService {
public:
    using NotEnoughCallback = data::ResourceService::NotEnoughCallback;

    virtual ~IFastRaidResultService() = default;

    /// Gives the raid's gold a start value, for a player whose battles have not set one.
    virtual void InitDefaultReward() = 0;
    /// The price of the next raid.
    virtual std::vector<data::PriceData> GetCurrentPrices() const = 0;
    virtual bool HasEnoughFastRaidAttempts() const = 0;
    virtual void TryStartFastRaid(const NotEnoughCallback& notEnoughResource) = 0;
};

class FastRaidResultService final : public Owner, public IFastRaidResultService {
public:
    static constexpr data::ResourceType RaidResource = data::ResourceType::FastRaid;

    INJECT(FastRaidResultService(FastRaidResultPresenter& presenter, services::LevelAnalyzer& levelAnalyzer,
                                 services::ISaveLoadService& saves, services::IAdsService& ads,
                                 data::ResourceService& resources, data::MaxResourceService& maxResources,
                                 data::CommonConstantsConfig& constants, data::RewardClaimer& claimer));

    void InitDefaultReward() override;
    std::vector<data::PriceData> GetCurrentPrices() const override;
    bool HasEnoughFastRaidAttempts() const override { return _resources.CanSpend(RaidResource, 1); }
    void TryStartFastRaid(const NotEnoughCallback& notEnoughResource) override;

private:
    using Cost = std::vector<data::ResourceAmount>;

    bool CanPayPrice(const Cost& cost, const NotEnoughCallback& notEnoughResource) const;
    Task<> RaidAfterAdvert(Cost cost, NotEnoughCallback notEnoughResource);
    void PayAndRaid(const Cost& cost, const NotEnoughCallback& notEnoughResource);
    data::RewardData GenerateExtraRewards() const;

    FastRaidResultPresenter& _presenter;
    services::LevelAnalyzer& _levelAnalyzer;
    services::BattlesSaveData& _battles;
    services::IAdsService& _ads;
    data::ResourceService& _resources;
    data::MaxResourceService& _maxResources;
    data::CommonConstantsConfig& _constants;
    data::RewardClaimer& _claimer;
    bool _isWatchingAdvert = false;
};

} // namespace app
