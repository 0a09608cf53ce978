/*
 * Runs the life of offer groups: each type is either waiting for its start group to unlock or
 * holds one saved active group with its start time. An update checks each type once, starting,
 * renewing, replacing or closing its group, then rebuilds the active map from the save and raises
 * GroupsChanged if the set differs. Purchases drive the other path, where CheckBuyTransition moves
 * on from a group with nothing left to buy. Both paths meet in MoveOn, and the save section is the
 * state they share.
 */
#include "meta/shop/offers/OfferGroupsUpdater.h"

#include "engine/core/Strings.h"
#include "framework/time/ITimeService.h"
#include "meta/shop/promotions/TimeUtils.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"

#include <fmt/ranges.h>

namespace meta {

using services::SaveReason;

namespace {

bool CanTransit(const OfferGroupData& group) {
    return !group.SoftLock->IsLocked() && !group.HardLock->IsLocked();
}

} // namespace

void OfferGroupsUpdater::UpdateActualGroups(bool isForceUpdate) {
    // The frame is stamped before any work, so a GroupsChanged listener that asks for the groups
    // gets the stored ones instead of starting another pass. Without force, further calls in the
    // same frame do nothing.
    if (std::exchange(_updatedAtFrame, _time.FrameCount()) == _time.FrameCount() && !isForceUpdate)
        return;

    const std::vector<const OfferGroupData*> before = _actualGroups.Values();
    _actualGroups = GetActiveGroups();
    // Compared without regard to order, so the same groups in another order raise nothing. The new
    // map is already in place when listeners run.
    if (!std::ranges::is_permutation(before, _actualGroups.Values()))
        GroupsChanged.Invoke();
}

const OfferGroupsUpdater::GroupsByType& OfferGroupsUpdater::GetActualGroups() {
    UpdateActualGroups();
    return _actualGroups;
}

void OfferGroupsUpdater::RemoveNonExistingGroups() {
    // A copy, since closing a group changes the saved map while this loop walks it.
    const auto savedGroups = Section().GetActiveGroups();
    for (const auto& [type, saved] : savedGroups) {
        if (!_groups.Find(saved.Id))
            CloseActiveGroup(type, "group no longer exists: " + saved.Id);
    }
}

void OfferGroupsUpdater::CheckBuyTransition(const std::string& groupId) {
    const OfferGroupData& group = _groups[groupId];
    // A group with a schedule stays when it is bought out, and waits for its next period.
    if (!CanBuyOffersInGroup(group) && !group.IsRefreshable())
        MoveOn(group.Type, group, {"buy", &OfferGroupData::BuyTransitionId});
}

// The purchase must already be in the save, since the answer comes from there.
bool OfferGroupsUpdater::CanBuyOffer(const std::string& groupId, const std::string& offerId) const {
    const OfferGroupData& group = _groups[groupId];
    if (group.HardLock->IsLocked())
        return false;

    const services::PurchasesSaveData& purchases = _saves.Progress().Purchases;
    if (group.IsRefreshable()) {
        const auto* active = Section().TryGetActiveGroup(group.Type, groupId);
        const DateTime* bought = purchases.GetBoughtDates().Find(offerId);
        // A purchase blocks the offer for the period it falls in. In a period started at 10:00,
        // one made at 10:05 blocks it until a new period stores a later start; one made at 09:00
        // does not.
        return active && (!bought || *bought < active->StartedDate);
    }

    const int buyTimes = _lots[offerId].BuyTimes;
    // Purchases of both kinds count together: with a BuyTimes of 2, one in each list makes 2, and
    // the offer is sold out.
    const auto timesBought = std::ranges::count(purchases.GetBoughtConsumables(), offerId) +
                             std::ranges::count(purchases.GetBoughtNonConsumables(), offerId);
    return buyTimes == OfferLotData::Unlimited || timesBought < buyTimes;
}

// Changes nothing in the save, so the result can be zero or below for a group that ran out since
// the last update.
TimeSpan OfferGroupsUpdater::GetGroupEndTime(const std::string& groupId) const {
    const OfferGroupData& group = _groups[groupId];
    const auto* active = Section().TryGetActiveGroup(group.Type, groupId);
    return active ? GetTimeLeft(group, active->StartedDate) : TimeSpan();
}

// If several groups list the offer, the first in the config's order is returned. An offer that no
// group lists is an error.
const std::string& OfferGroupsUpdater::GetGroupByOfferId(const std::string& offerId) const {
    for (const auto& [id, group] : _groups.Data()) {
        if (std::ranges::find(group.OfferIds, offerId) != group.OfferIds.end())
            return id;
    }
    Fail("Can't find OfferGroup for offer '{0}'", offerId);
}

services::OffersSaveData& OfferGroupsUpdater::Section() const {
    return _saves.Progress().Offers;
}

OfferGroupsUpdater::GroupsByType OfferGroupsUpdater::GetActiveGroups() {
    for (const std::string& type : _groups.GetGroupTypes()) {
        if (Section().IsGroupTypeStarted(type)) {
            // A copy, since the check may remove the entry.
            services::OfferGroupCacheData saved = Section().GetActiveGroups().at(type);
            // A start that a clock set back since has left ahead of now counts as a start now, and is stored so, so
            // that the group runs for no longer than its own time.
            if (const DateTime now = _time.UtcNow(); saved.StartedDate > now) {
                saved.StartedDate = NoLaterThanNow(saved.StartedDate, now);
                Section().SetActiveGroup(type, saved);
            }
            CheckGroupTimeout(type, saved.Id, saved.StartedDate);
        } else {
            TryStartOfferGroup(type);
        }
    }

    // Read from the save again, as the pass above may have started, replaced or closed groups. An
    // id that the config lacks is left out.
    GroupsByType active;
    for (const auto& [type, saved] : Section().GetActiveGroups()) {
        if (const OfferGroupData* group = _groups.Find(saved.Id))
            active.Add(type, group);
    }
    return active;
}

// Each type needs a start group in the config, since the lookup has no fallback. A type that was
// closed starts again only if that group can be reopened.
void OfferGroupsUpdater::TryStartOfferGroup(const std::string& type) {
    const OfferGroupData& group = *_groups.GetStartGroupsByTypes().at(type);
    if ((Section().IsClosedGroupType(type) && !group.CanBeReopened) || !CanTransit(group) ||
        group.StartUnlock->IsLocked())
        return;
    SetActiveGroup(type, group);
    _saves.SaveProgress(SaveReason::OfferGroupStarted, fmt::format("type: {0}, group: {1}", type, group.Id));
}

void OfferGroupsUpdater::CheckGroupTimeout(const std::string& type, const std::string& groupId, DateTime started) {
    const OfferGroupData* group = _groups.Find(groupId);
    if (!group) {
        Log::Error("Can't find offer group {0} that referenced by type {1}", groupId, type);
        return;
    }
    // Checked before the time, so a hard lock closes a group that still has days left. A soft lock
    // is not looked at until the group has to move on.
    if (group->HardLock->IsLocked()) {
        CloseActiveGroup(type, "group is hard locked: " + groupId);
        return;
    }
    if (GetTimeLeft(*group, started) > TimeSpan())
        return;

    if (group->IsRefreshable())
        StartNewPeriod(type, *group);
    else
        MoveOn(type, *group, {"timeout", &OfferGroupData::TimeoutTransitionId});
}

void OfferGroupsUpdater::StartNewPeriod(const std::string& type, const OfferGroupData& group) {
    // Old draws go first, so that random rewards are rolled again for the new period.
    for (const std::string& offerId : group.OfferIds)
        Section().RemoveGeneratedOffer(offerId);
    // The same group with a new start time: this makes its offers buyable again and sets the next
    // firing to wait for. After three missed daily firings one period starts, not three.
    SetActiveGroup(type, group);
    _saves.SaveProgress(SaveReason::OfferGroupRefreshed, fmt::format("type: {0}, group: {1}, offers: {2}", type,
                                                                     group.Id, fmt::join(group.OfferIds, ",")));
}

void OfferGroupsUpdater::MoveOn(const std::string& type, const OfferGroupData& group, const Transition& transition) {
    if (!CanTransit(group)) {
        CloseActiveGroup(type, "Can't transit from group: " + group.Id);
    } else if (const OfferGroupData* next = FindSuccessor(type, group, transition)) {
        SetActiveGroup(type, *next);
        _saves.SaveProgress(SaveReason::OfferGroupReplaced,
                            fmt::format("type: {0}, old group: {1}, new group: {2}", type, group.Id, next->Id));
    } else {
        CloseActiveGroup(type, fmt::format("Has no proper {0} transition from: {1}", transition.Name, group.Id));
    }
}

/// The nearer of the next two groups that has something to buy. A locked one ends the search and closes its type.
const OfferGroupData* OfferGroupsUpdater::FindSuccessor(const std::string& type, const OfferGroupData& group,
                                                        const Transition& transition) {
    // One name for each hop, so the array also limits the search to two: "buy" and then "buy-buy".
    // If A leads to B and B to C, and B is sold out, C is returned.
    const std::array hopNames{std::string(transition.Name), fmt::format("{0}-{0}", transition.Name)};
    const OfferGroupData* reached = &group;
    for (const std::string& hopName : hopNames) {
        // A blank id ends the chain; MoveOn then closes the type.
        if (strings::IsBlank(reached->*transition.Target))
            return nullptr;
        reached = &_groups[reached->*transition.Target];
        if (!CanTransit(*reached)) {
            CloseActiveGroup(reached->Type, fmt::format("Can't transit to {0} group: {1}", hopName, reached->Id));
            return nullptr;
        }
        if (CanBuyOffersInGroup(*reached))
            return reached;
    }
    CloseActiveGroup(type, fmt::format("Can't buy offers in {0} group: {1}", hopNames.back(), reached->Id));
    return nullptr;
}

// The start is the present moment, so the group gets its full time whatever remained of the one
// before.
void OfferGroupsUpdater::SetActiveGroup(const std::string& type, const OfferGroupData& group) {
    Section().SetActiveGroup(type, {group.Id, _time.UtcNow()});
}

void OfferGroupsUpdater::CloseActiveGroup(const std::string& type, const std::string& info) {
    Section().CloseActiveGroup(type);
    _saves.SaveProgress(SaveReason::OfferGroupTypeClosed, "type: " + type + ", info: " + info);
}

bool OfferGroupsUpdater::CanBuyOffersInGroup(const OfferGroupData& group) const {
    return std::ranges::any_of(group.OfferIds,
                               [&](const std::string& offerId) { return CanBuyOffer(group.Id, offerId); });
}

TimeSpan OfferGroupsUpdater::GetTimeLeft(const OfferGroupData& group, DateTime started) const {
    const TimeSpan elapsed = _time.UtcNow() - started;
    if (!group.CrontabSchedule)
        return TimeSpan::FromDays(group.Duration) - elapsed;
    // Searched from the start and not from now, or the end would keep moving ahead and the period
    // would not run out. With a firing at midnight, a group started at 15:00 has minus 8 hours
    // left at 08:00 the next day, which tells CheckGroupTimeout to renew it.
    if (const std::optional<DateTime> end = group.CrontabSchedule->GetNextOccurrence(started))
        return *end - _time.UtcNow();
    // A schedule with no further firing runs for the endless length; Duration plays no part.
    return TimeSpan::FromDays(TimeUtils::ActionEndlessDays) - elapsed;
}

} // namespace meta
