#pragma once

#include "meta/shop/offers/OfferConfigs.h"

namespace framework {
class ITimeService;
}

namespace services {
class ISaveLoadService;
class OffersSaveData;
} // namespace services

namespace meta {

/// Runs the chain of each type of offer group: starts it, moves it on when its group ends or is bought out, and
/// closes it. It has no timer, and works only when asked.
class OfferGroupsUpdater {
public:
    using GroupsByType = OrderedMap<std::string, const OfferGroupData*>;

    INJECT(OfferGroupsUpdater(OfferGroupsConfig& groupsConfig, OfferLotsConfig& lotsConfig, ITimeService& timeService,
                              services::ISaveLoadService& saveLoadService))
        : _groups(groupsConfig), _lots(lotsConfig), _time(timeService), _saves(saveLoadService) {}

    /// At most once a frame, unless forced.
    void UpdateActualGroups(bool isForceUpdate = false);
    const GroupsByType& GetActualGroups();
    /// Closes the saved groups that the table no longer has.
    void RemoveNonExistingGroups();
    /// Moves the group's type on if nothing of the group is left to buy.
    void CheckBuyTransition(const std::string& groupId);

    bool CanBuyOffer(const std::string& groupId, const std::string& offerId) const;
    /// The time left; zero for a group that is not active.
    TimeSpan GetGroupEndTime(const std::string& groupId) const;
    /// The first group that lists the offer. An offer that none lists is an error.
    const std::string& GetGroupByOfferId(const std::string& offerId) const;

    /// Not raised when a scheduled group starts a new period.
    Event<> GroupsChanged;

private:
    /// One of the two ways from a group to the next.
    struct Transition {
        std::string_view Name;
        std::string OfferGroupData::* Target;
    };

    services::OffersSaveData& Section() const;
    GroupsByType GetActiveGroups();
    void TryStartOfferGroup(const std::string& type);
    void CheckGroupTimeout(const std::string& type, const std::string& groupId, DateTime started);
    void StartNewPeriod(const std::string& type, const OfferGroupData& group);
    void MoveOn(const std::string& type, const OfferGroupData& group, const Transition& transition);
    const OfferGroupData* FindSuccessor(const std::string& type, const OfferGroupData& group,
                                        const Transition& transition);
    void SetActiveGroup(const std::string& type, const OfferGroupData& group);
    void CloseActiveGroup(const std::string& type, const std::string& info);
    bool CanBuyOffersInGroup(const OfferGroupData& group) const;
    TimeSpan GetTimeLeft(const OfferGroupData& group, DateTime started) const;

    OfferGroupsConfig& _groups;
    OfferLotsConfig& _lots;
    ITimeService& _time;
    services::ISaveLoadService& _saves;
    GroupsByType _actualGroups;
    std::optional<int> _updatedAtFrame;
};

} // namespace meta
