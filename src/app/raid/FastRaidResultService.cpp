/*
 * Turns one raid attempt, plus whatever the current price asks, into gold and a random extra
 * reward. TryStartFastRaid gathers the cost, then goes straight to PayAndRaid, or through
 * RaidAfterAdvert when the price includes an advert. Spending happens only in PayAndRaid, so an
 * advert that was not watched costs the player nothing.
 */
#include "app/raid/FastRaidResultService.h"

#include "app/raid/FastRaidResultWindow.h"
#include "data/constants/CommonConstantsConfig.h"
#include "data/resources/MaxResourceService.h"
#include "data/rewards/RewardClaimer.h"
#include "framework/collections/RandomExtensions.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/LevelAnalyzer.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"

#include <algorithm>

namespace app {

FastRaidResultService::FastRaidResultService(FastRaidResultPresenter& presenter, services::LevelAnalyzer& levelAnalyzer,
                                             services::ISaveLoadService& saves, services::IAdsService& ads,
                                             data::ResourceService& resources, data::MaxResourceService& maxResources,
                                             data::CommonConstantsConfig& constants, data::RewardClaimer& claimer)
    : _presenter(presenter),
      _levelAnalyzer(levelAnalyzer),
      _battles(saves.Progress().Battles),
      _ads(ads),
      _resources(resources),
      _maxResources(maxResources),
      _constants(constants),
      _claimer(claimer) {}

void FastRaidResultService::InitDefaultReward() {
    // Zero means not set yet, so a value already stored is kept. The level before the current one
    // is used, but never below 1: at level 1, max(0, 1) gives 1.
    if (_battles.MaxEverDeathGold == 0)
        _battles.MaxEverDeathGold = _levelAnalyzer.GetTotalDeathGold(std::max(_battles.BattleLevel - 1, 1));
}

std::vector<data::PriceData> FastRaidResultService::GetCurrentPrices() const {
    const int64_t max = _maxResources.TryGetMax(RaidResource).value_or(0);
    const auto& prices = _constants.FastRaidPrices();
    // A table with fewer prices than attempts repeats its last.
    const int64_t index = std::min({max - _resources.GetAmount(RaidResource), max - 1, std::ssize(prices) - 1});
    // With a maximum of 3, 2 attempts left and 5 prices, the index is min(1, 2, 4) = 1, the second
    // price. Holding more attempts than the maximum, or having no maximum, makes the index
    // negative, and the clamp then picks the first price.
    return prices.at(static_cast<size_t>(std::max<int64_t>(index, 0)));
}

void FastRaidResultService::TryStartFastRaid(const NotEnoughCallback& notEnoughResource) {
    // Drops requests made while an advert is running, so that one advert cannot lead to two raids.
    if (_isWatchingAdvert)
        return;

    Cost cost{{RaidResource, 1}};
    bool needsAdvert = false;
    for (const data::PriceData& price : GetCurrentPrices()) {
        // The loop goes on after finding an advert, because the same price may also hold resources
        // to pay.
        needsAdvert = needsAdvert || price.Type() == data::PriceType::Ads;
        if (const auto* paid = price.TryAs<data::RewardPrice>())
            cost.push_back({paid->Reward.As<data::ResourceReward>().ResourceType, paid->Reward.Quantity});
    }

    // With an advert in the price, the cost is checked first, so that a player who cannot pay is
    // told before watching.
    if (!needsAdvert)
        PayAndRaid(cost, notEnoughResource);
    else if (CanPayPrice(cost, notEnoughResource))
        Launch(RaidAfterAdvert(std::move(cost), notEnoughResource));
}

// Spends nothing, and stops at the first resource that falls short, so the callback runs at most
// once.
bool FastRaidResultService::CanPayPrice(const Cost& cost, const NotEnoughCallback& notEnoughResource) const {
    for (const auto& [resource, amount] : cost) {
        if (const int lack = _resources.GetLack(resource, amount); lack > 0) {
            notEnoughResource(resource, lack);
            return false;
        }
    }
    return true;
}

// Takes its arguments by value, because they must live on in the coroutine while it is suspended
// for the advert.
Task<> FastRaidResultService::RaidAfterAdvert(Cost cost, NotEnoughCallback notEnoughResource) {
    _isWatchingAdvert = true;
    const bool wasWatched = co_await _ads.CheckBoughtOrShowRewardedAd(services::AdRewardType::FastRaid);
    _isWatchingAdvert = false;
    if (wasWatched)
        PayAndRaid(cost, notEnoughResource);
}

void FastRaidResultService::PayAndRaid(const Cost& cost, const NotEnoughCallback& notEnoughResource) {
    // Amounts may have changed during an advert, so this spending decides whether the raid
    // happens. If it fails, nothing is claimed or shown.
    if (!_resources.TrySpend(cost, services::SaveReason::FastRaid, {}, notEnoughResource))
        return;
    const data::RewardData gold{_battles.MaxEverDeathGold, data::ResourceReward{data::ResourceType::Gold}};
    _presenter.Show(_claimer.ClaimOnly({gold, GenerateExtraRewards()}, services::SaveReason::FastRaid));
}

data::RewardData FastRaidResultService::GenerateExtraRewards() const {
    const std::vector<data::WeightedReward>& rewards = _constants.BattleExtraRewardWeights();
    std::vector<int> weights;
    // Weights keep the order of the rewards, so the index drawn from one list is valid in the
    // other.
    for (const data::WeightedReward& reward : rewards)
        weights.push_back(reward.Weight);
    return rewards.at(static_cast<size_t>(RandomExtensions::GetRandomIndexByWeight(weights))).Reward;
}

} // namespace app
