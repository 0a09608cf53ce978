#pragma once

#include "data/rewards/RewardSave.h"
#include "services/progress/sections/BaseSaveData.h"

namespace services {

/// The record of purchases for real money.
class PurchasesSaveData : public BaseSaveData {
public:
    void AddLot(const std::string& id, int price, bool isNonConsumable, DateTime boughtDate);
    void Clear() { *this = {}; }

    int TotalSpendCurrency() const { return _totalSpendCurrency; }
    /// The smallest multiple of `cohort` that is not below the total.
    int CeilSpendCurrencyToCohort(int cohort) const;

    /// A lot's id appears once for each purchase.
    const std::vector<std::string>& GetBoughtConsumables() const { return _boughtConsumables; }
    const std::vector<std::string>& GetBoughtNonConsumables() const { return _boughtNonConsumables; }
    /// The latest purchase of each lot.
    const OrderedMap<std::string, DateTime>& GetBoughtDates() const { return _boughtDates; }

    void WriteDerived(Json& json) const { WriteKey(json, "TotalSpendCurrency", _totalSpendCurrency); }
    /// Raises a negative total spent to none.
    void RepairRanges();

private:
    int _totalSpendCurrency = 0;
    std::vector<std::string> _boughtConsumables;
    std::vector<std::string> _boughtNonConsumables;
    OrderedMap<std::string, DateTime> _boughtDates;

    FIELDS(_totalSpendCurrency, _boughtConsumables, _boughtNonConsumables, _boughtDates)
};

struct PromoActionCacheData {
    std::string Id;
    DateTime StartedDate;

    FIELDS(Id, StartedDate)
};

/// The running promotion of each group.
class PromoActionsSaveData : public BaseSaveData {
public:
    const OrderedMap<std::string, PromoActionCacheData>& GetActiveActions() const { return _activeActions; }
    const PromoActionCacheData* TryGetAction(const std::string& groupId) const { return _activeActions.Find(groupId); }
    void ActivateAction(const std::string& groupId, PromoActionCacheData action);
    void RemoveAction(const std::string& groupId) { _activeActions.erase(groupId); }

private:
    OrderedMap<std::string, PromoActionCacheData> _activeActions;

    FIELDS(_activeActions)
};

struct OfferGroupCacheData {
    std::string Id;
    DateTime StartedDate;

    FIELDS(Id, StartedDate)
};

struct GeneratedOfferCacheData {
    std::vector<data::RewardSave> RewardSaves;

    FIELDS(RewardSaves)
};

/// The running offer group of each type, the types that have ended, and what was drawn for random offers.
class OffersSaveData : public BaseSaveData {
public:
    const OrderedMap<std::string, OfferGroupCacheData>& GetActiveGroups() const { return _activeGroups; }
    /// The type's running group, but only if it is that one.
    const OfferGroupCacheData* TryGetActiveGroup(const std::string& type, const std::string& id) const;
    bool IsGroupTypeStarted(const std::string& type) const { return _activeGroups.contains(type); }
    /// This reopens a closed type.
    void SetActiveGroup(std::string type, OfferGroupCacheData group);
    void CloseActiveGroup(const std::string& type);

    const std::vector<std::string>& GetClosedGroupTypes() const { return _closedGroupTypes; }
    bool IsClosedGroupType(const std::string& type) const { return Contains(_closedGroupTypes, type); }

    const OrderedMap<std::string, GeneratedOfferCacheData>& GetGeneratedOffers() const { return _generatedOffers; }
    void SaveGeneratedOffer(const std::string& offerId, std::vector<data::RewardSave> rewardSaves);
    void RemoveGeneratedOffer(const std::string& offerId) { _generatedOffers.erase(offerId); }
    /// Raises a negative quantity of a drawn reward to none, since a reward only gives.
    void RepairRanges();

private:
    OrderedMap<std::string, OfferGroupCacheData> _activeGroups;
    std::vector<std::string> _closedGroupTypes;
    OrderedMap<std::string, GeneratedOfferCacheData> _generatedOffers;

    FIELDS(_activeGroups, _closedGroupTypes, _generatedOffers)
};

/// The recharge bonus on offer, whether it has been earned, and those already claimed.
class RechargesSaveData : public BaseSaveData {
public:
    bool HasActiveRecharge() const { return !_activeRecharge.empty(); }
    const std::string& ActiveRecharge() const { return _activeRecharge; }
    void SetActiveRecharge(std::string id) { _activeRecharge = std::move(id); }

    bool CanClaim() const { return _canClaim; }
    void AllowClaiming() { _canClaim = true; }

    bool IsClaimed(const std::string& id) const { return Contains(_claimedIds, id); }
    /// An error unless a bonus is on offer and earned.
    void ClaimRecharge(const std::string& id);

private:
    bool _canClaim = false;
    std::string _activeRecharge;
    std::vector<std::string> _claimedIds;

    FIELDS(_canClaim, _activeRecharge, _claimedIds)
};

/// The day's lots of the bank, and how often each limited lot was bought that day.
class DailyLotsSaveData : public BaseSaveData {
public:
    struct LotSaveData {
        std::vector<data::RewardSave> RewardSaves;
        bool IsBought = false;

        FIELDS(RewardSaves, IsBought)
    };

    /// In the order in which they are shown.
    const OrderedMap<std::string, LotSaveData>& LotSaves() const { return _lotSaves; }
    void ClearGeneratedRewards() { _lotSaves.clear(); }
    void AddReward(const std::string& lotId, std::vector<data::RewardSave> rewardSaves);
    void SetLotBought(const std::string& lotId) { _lotSaves.at(lotId).IsBought = true; }

    const OrderedMap<std::string, int>& LimitedLotBuys() const { return _limitedLotBuys; }
    void AddLimitedLotBuy(const std::string& lotId);
    /// Forgets the lot's purchases and tells whether it had any.
    bool RefreshLimitedBuys(const std::string& lotId) { return _limitedLotBuys.erase(lotId); }

    DateTime NextDateOfManualRefresh() const { return _nextDateOfManualRefresh; }
    void SetNextDateOfManualRefresh(DateTime date) { _nextDateOfManualRefresh = date; }
    DateTime NextDateOfDayRefresh() const { return _nextDateOfDayRefresh; }
    void SetNextDateOfDayRefresh(DateTime date) { _nextDateOfDayRefresh = date; }
    /// Raises negative quantities of the lots' rewards and negative counts of purchases to none.
    void RepairRanges();

private:
    OrderedMap<std::string, LotSaveData> _lotSaves;
    DateTime _nextDateOfManualRefresh;
    DateTime _nextDateOfDayRefresh;
    OrderedMap<std::string, int> _limitedLotBuys;

    FIELDS(_lotSaves, _nextDateOfManualRefresh, _nextDateOfDayRefresh, _limitedLotBuys)
};

/// The one-time gifts of the remote configuration that were claimed.
class ServerRewardsSaveData : public BaseSaveData {
public:
    const std::vector<std::string>& ClaimedRewards() const { return _claimedRewards; }
    bool IsRewardClaimed(const std::string& id) const { return Contains(_claimedRewards, id); }
    void SetRewardClaimed(const std::string& id) { _claimedRewards.push_back(id); }

private:
    std::vector<std::string> _claimedRewards;

    FIELDS(_claimedRewards)
};

} // namespace services
