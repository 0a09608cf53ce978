#pragma once

#include "meta/shop/offers/OfferGroupsUpdater.h"

namespace meta {

class PurchaseService;
class RandomRewardGenerator;

/// What the windows know of offers: which are on sale, for how long, and what they give.
class OfferGroupsService final : public Owner {
public:
    /// Types of groups; none stands for all.
    using GroupTypes = std::vector<std::string>;

    INJECT(OfferGroupsService(OfferLotsConfig& offerLotsConfig, OfferGroupsUpdater& groupsUpdater,
                              PurchaseService& purchaseService, RandomRewardGenerator& randomRewardGenerator,
                              services::ISaveLoadService& saveLoadService));

    void UpdateActualGroups(bool isForceUpdate = false) { _updater.UpdateActualGroups(isForceUpdate); }
    /// The active ones, highest priority first.
    std::vector<const OfferGroupData*> GetOfferGroups(const GroupTypes& groupsToShow = {});
    /// Those that can still be bought.
    std::vector<const OfferLotData*> TryGetLotsToShow(const OfferGroupData& group) const;
    bool HasAnyLotToShow(const GroupTypes& groupsToShow = {});

    const OfferLotData* TryGetOfferData(const std::string& lotId) const { return _lots.Find(lotId); }
    /// The first offer on sale that has a reward of that signature, or null.
    const OfferLotData* TryGetActiveOfferWithReward(const data::RewardData& reward);
    const std::string& GetGroupByOfferId(const std::string& offerId) const {
        return _updater.GetGroupByOfferId(offerId);
    }
    /// The time left; zero for a group that is not active.
    TimeSpan GetGroupEndTime(const std::string& groupId) const { return _updater.GetGroupEndTime(groupId); }

    bool IsOfferSoldOut(const std::string& groupId, const std::string& offerId) const {
        return !_updater.CanBuyOffer(groupId, offerId);
    }
    /// Neither expired nor sold out. Ask right before taking a payment.
    bool IsOfferOnSale(const std::string& offerId) const;
    /// The step after a purchase: a group with nothing left to buy gives way to the next.
    void TryBuyTransition(const std::string& groupId, const std::string& offerId);

    /// Random rewards are drawn once, and kept until the offer is bought or its group starts a new period.
    data::RewardList GetOfferRewards(const OfferLotData& offer);
    void TryResetGeneratedRewards(const OfferLotData& offer);

    Event<> GroupsChanged;

private:
    OfferLotsConfig& _lots;
    OfferGroupsUpdater& _updater;
    RandomRewardGenerator& _generator;
    services::ISaveLoadService& _saves;
};

} // namespace meta
