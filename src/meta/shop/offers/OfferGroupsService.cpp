/*
 * Answers what is on sale by joining the updater's active groups with the offers in the config,
 * and keeps the random rewards drawn for them in the player's save. Asking for the groups goes
 * through the updater, so a plain query can start, replace or close a group and raise
 * GroupsChanged. After a purchase has been recorded, TryBuyTransition moves a bought-out group on.
 */
#include "meta/shop/offers/OfferGroupsService.h"

#include "data/rewards/RewardFactory.h"
#include "data/rewards/RewardUtils.h"
#include "meta/progression/rewards/RandomRewardGenerator.h"
#include "meta/shop/purchases/PurchaseService.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"

namespace meta {

using services::SaveReason;

OfferGroupsService::OfferGroupsService(OfferLotsConfig& offerLotsConfig, OfferGroupsUpdater& groupsUpdater,
                                       PurchaseService& purchaseService, RandomRewardGenerator& randomRewardGenerator,
                                       services::ISaveLoadService& saveLoadService)
    : _lots(offerLotsConfig), _updater(groupsUpdater), _generator(randomRewardGenerator), _saves(saveLoadService) {
    Listen(groupsUpdater.GroupsChanged, [this] { GroupsChanged.Invoke(); });
    Listen(purchaseService.RealPurchaseSucceed, [this] { UpdateActualGroups(); });
}

// An empty filter lets each type through. The pointers lead into the config's rows, not to copies.
std::vector<const OfferGroupData*> OfferGroupsService::GetOfferGroups(const GroupTypes& groupsToShow) {
    std::vector<const OfferGroupData*> groups;
    for (const auto& [type, group] : _updater.GetActualGroups()) {
        if (groupsToShow.empty() || std::ranges::find(groupsToShow, type) != groupsToShow.end())
            groups.push_back(group);
    }
    // Stable, so equal priorities keep the updater's order: 5, 9, 5 becomes 9 and then the two
    // fives as they stood.
    std::ranges::stable_sort(groups, std::greater(), &OfferGroupData::Priority);
    return groups;
}

std::vector<const OfferLotData*> OfferGroupsService::TryGetLotsToShow(const OfferGroupData& group) const {
    std::vector<const OfferLotData*> offers;
    for (const std::string& offerId : group.OfferIds) {
        if (_updater.CanBuyOffer(group.Id, offerId))
            offers.push_back(&_lots[offerId]);
    }
    return offers;
}

bool OfferGroupsService::HasAnyLotToShow(const GroupTypes& groupsToShow) {
    return std::ranges::any_of(GetOfferGroups(groupsToShow),
                               [this](const OfferGroupData* group) { return !TryGetLotsToShow(*group).empty(); });
}

// Groups are tried from the highest priority down, and offers in the order their group lists them,
// so that order settles which of several matches is returned.
const OfferLotData* OfferGroupsService::TryGetActiveOfferWithReward(const data::RewardData& reward) {
    for (const OfferGroupData* group : GetOfferGroups()) {
        for (const OfferLotData* offer : TryGetLotsToShow(*group)) {
            if (data::RewardUtils::HasSameSignature(offer->Rewards, reward))
                return offer;
        }
    }
    return nullptr;
}

// Both halves are needed: for a group without a schedule CanBuyOffer counts purchases but does not
// ask whether the group is active, and the time left does.
bool OfferGroupsService::IsOfferOnSale(const std::string& offerId) const {
    const std::string& groupId = GetGroupByOfferId(offerId);
    return GetGroupEndTime(groupId) > TimeSpan() && !IsOfferSoldOut(groupId, offerId);
}

void OfferGroupsService::TryBuyTransition(const std::string& groupId, const std::string& /*offerId*/) {
    _updater.CheckBuyTransition(groupId);
    // Forced, because an update may have run earlier in this frame and the stored groups would
    // still hold the one just left.
    UpdateActualGroups(true);
}

data::RewardList OfferGroupsService::GetOfferRewards(const OfferLotData& offer) {
    if (!offer.HasRandomRewards())
        return offer.Rewards;

    services::OffersSaveData& section = _saves.Progress().Offers;
    // The draw is kept under the lot's id, so later calls return the same rewards instead of
    // rolling again.
    if (!section.GetGeneratedOffers().contains(offer.LotId)) {
        std::vector<data::RewardSave> drawn;
        for (const data::RewardData& reward : _generator.Generate(offer.Rewards))
            drawn.push_back(reward.GetSave());
        section.SaveGeneratedOffer(offer.LotId, std::move(drawn));
        _saves.SaveProgress(SaveReason::GeneratedRandomRewards, "offerId: " + offer.LotId);
    }

    data::RewardList rewards;
    for (const data::RewardSave& saved : section.GetGeneratedOffers().at(offer.LotId).RewardSaves)
        rewards.push_back(data::RewardFactory::CreateReward(saved));
    return rewards;
}

// Drops the draw, so the next GetOfferRewards makes a new one. A new period does the same in the
// updater for each offer of its group.
void OfferGroupsService::TryResetGeneratedRewards(const OfferLotData& offer) {
    if (!offer.HasRandomRewards())
        return;
    _saves.Progress().Offers.RemoveGeneratedOffer(offer.LotId);
    _saves.SaveProgress(SaveReason::OfferGroupRefreshed, "offerId: " + offer.LotId);
}

} // namespace meta
