/*
 * Records purchases, promotions, offers, recharge bonuses and daily lots in sections that share no
 * state with one another. The mutators handle single events, and the counters among them grow
 * through Sum. The RepairRanges methods walk stored numbers and raise negative ones to 0, passing
 * a path that names the entry.
 */
#include "services/progress/sections/ShopSections.h"

#include "services/progress/SavedRange.h"

namespace services {

void PurchasesSaveData::AddLot(const std::string& id, int price, bool isNonConsumable, DateTime boughtDate) {
    (isNonConsumable ? _boughtNonConsumables : _boughtConsumables).push_back(id);
    // A second purchase of the same lot replaces its date, while the list above gains the id
    // again.
    _boughtDates.Set(id, boughtDate);
    _totalSpendCurrency = Sum(_totalSpendCurrency, price);
}

int PurchasesSaveData::CeilSpendCurrencyToCohort(int cohort) const {
    // A total of 1200 with a cohort of 500 gives 2.4, which rises to 3 and returns 1500; a total
    // of 1000 stays 1000. Without the cast the integer division would drop the fraction before
    // ceil sees it.
    return math::TruncateToInt(std::ceil(static_cast<double>(_totalSpendCurrency) / cohort) * cohort);
}

void PromoActionsSaveData::ActivateAction(const std::string& groupId, PromoActionCacheData action) {
    _activeActions.Set(groupId, std::move(action));
}

const OfferGroupCacheData* OffersSaveData::TryGetActiveGroup(const std::string& type, const std::string& id) const {
    const OfferGroupCacheData* group = _activeGroups.Find(type);
    return group && group->Id == id ? group : nullptr;
}

void OffersSaveData::SetActiveGroup(std::string type, OfferGroupCacheData group) {
    _activeGroups.Set(type, std::move(group));
    std::erase(_closedGroupTypes, type);
}

void OffersSaveData::CloseActiveGroup(const std::string& type) {
    // The type is noted before the erase, since a caller may pass the key held in _activeGroups
    // itself, which the erase destroys.
    AddOnce(_closedGroupTypes, type);
    _activeGroups.erase(type);
}

void OffersSaveData::SaveGeneratedOffer(const std::string& offerId, std::vector<data::RewardSave> rewardSaves) {
    _generatedOffers.Set(offerId, {std::move(rewardSaves)});
}

void RechargesSaveData::ClaimRecharge(const std::string& id) {
    if (!_canClaim || !HasActiveRecharge())
        Fail("Can't claim empty recharge or when CanClaim is false");
    // The id may be the reference that ActiveRecharge returns, so it is copied into the list
    // before the clear empties that string.
    _claimedIds.push_back(id);
    _canClaim = false;
    _activeRecharge.clear();
}

void DailyLotsSaveData::AddReward(const std::string& lotId, std::vector<data::RewardSave> rewardSaves) {
    // The new entry starts with IsBought false, so adding a lot again also makes it unbought.
    _lotSaves.Set(lotId, {std::move(rewardSaves)});
}

void DailyLotsSaveData::AddLimitedLotBuy(const std::string& lotId) {
    _limitedLotBuys.Set(lotId, Sum(_limitedLotBuys.GetOr(lotId), 1));
}

namespace {

void RepairQuantities(std::vector<data::RewardSave>& rewards, std::string_view owner) {
    for (size_t index = 0; index < rewards.size(); ++index)
        SavedRange::AtLeast(rewards[index].Quantity, 0, fmt::format("{0}.RewardSaves[{1}].Quantity", owner, index));
}

} // namespace

void PurchasesSaveData::RepairRanges() {
    SavedRange::AtLeast(_totalSpendCurrency, 0, "Purchases._totalSpendCurrency");
}

void OffersSaveData::RepairRanges() {
    for (auto& [id, offer] : _generatedOffers)
        RepairQuantities(offer.RewardSaves, fmt::format("Offers._generatedOffers[{0}]", id));
}

void DailyLotsSaveData::RepairRanges() {
    for (auto& [id, lot] : _lotSaves)
        RepairQuantities(lot.RewardSaves, fmt::format("DailyLots._lotSaves[{0}]", id));
    for (auto& [id, buys] : _limitedLotBuys)
        SavedRange::AtLeast(buys, 0, fmt::format("DailyLots._limitedLotBuys[{0}]", id));
}

} // namespace services
