/*
 * Keeps one current action for each promotion group in the player's progress.
 * `CheckActionsRefresh` goes through the groups, and `RefreshGroup` keeps the current action,
 * starts the best available one or removes what has ended. Each start or removal changes the
 * section first and saves after, so that the save contains it. The queries read the same section
 * and do not refresh it.
 */
#include "meta/shop/promotions/PromoActionService.h"

#include "data/text/TagUtils.h"
#include "framework/time/ITimeService.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"

#include <set>

namespace meta {

using services::SaveReason;

// Compares ids only and does not look at the time: an action that has run out still counts as
// active until its group is refreshed.
bool PromoActionService::IsActionActive(const std::string& id) const {
    const PromoActionData* action = _config.Find(id);
    if (!action) {
        Log::Error("{0} PromoAction '{1}' not found", data::TagUtils::GD, id);
        return false;
    }
    const auto* current = Section().TryGetAction(action->GroupId);
    return current && current->Id == id;
}

DateTime PromoActionService::GetStarted(const PromoActionData& action) const {
    const auto* current = Section().TryGetAction(action.GroupId);
    return current ? current->StartedDate : _time.UtcNow();
}

TimeSpan PromoActionService::ExpiresIn(const PromoActionData& action) const {
    return GetEndDate(action) - _time.UtcNow();
}

void PromoActionService::CheckActionsRefresh() {
    // The exchange stores this frame and returns the one before it. On the first call that is
    // empty and equals no frame, so the refresh goes ahead.
    if (std::exchange(_updatedAtFrame, _time.FrameCount()) == _time.FrameCount())
        return;
    // Several actions may share a group; the set lets each group through once.
    std::set<std::string> refreshed;
    for (const auto& [id, action] : _config.Data()) {
        if (refreshed.insert(action.GroupId).second)
            RefreshGroup(action.GroupId);
    }
}

services::PromoActionsSaveData& PromoActionService::Section() const {
    return _saves.Progress().PromoActions;
}

bool PromoActionService::IsAvailable(const PromoActionData& action) const {
    if (action.EndUnlock->IsLocked())
        return false;
    // The end is not tested for an action started by an unlock, which lets one that has run its
    // time start again.
    if (action.StartType == PromoActionStartType::StartUnlock)
        return !action.StartUnlock->IsLocked();
    return action.StartDate <= _time.UtcNow() && _time.UtcNow() < GetEndDate(action);
}

const PromoActionData* PromoActionService::FindBestAvailable(const std::string& groupId) const {
    const PromoActionData* best = nullptr;
    for (const auto& [id, action] : _config.Data()) {
        // The comparison is strict, so of two actions with equal priority the one met first in the
        // table wins.
        if (action.GroupId == groupId && IsAvailable(action) && (!best || action.Priority > best->Priority))
            best = &action;
    }
    return best;
}

void PromoActionService::RefreshGroup(const std::string& groupId) {
    // As with an offer group, a start that a clock set back has left ahead of now is a start now.
    if (const auto* ahead = Section().TryGetAction(groupId); ahead && ahead->StartedDate > _time.UtcNow())
        Section().ActivateAction(groupId, {ahead->Id, NoLaterThanNow(ahead->StartedDate, _time.UtcNow())});
    // Read again, because the record may just have been replaced above.
    const auto* saved = Section().TryGetAction(groupId);
    const PromoActionData* current = saved ? _config.Find(saved->Id) : nullptr;
    // A running action is not interrupted by one of higher priority. With a duration of 3 days,
    // one started on the 1st at noon still runs at noon on the 4th exactly and is expired just
    // after.
    if (current && !IsExpired(*current) && !current->EndUnlock->IsLocked())
        return;

    if (const PromoActionData* next = FindBestAvailable(groupId)) {
        Section().ActivateAction(groupId, {next->Id, _time.UtcNow()});
        SaveChange(*next, SaveReason::PromoActionRefreshed);
    } else if (current) {
        Section().RemoveAction(groupId);
        SaveChange(*current, SaveReason::PromoActionEnded);
    }
}

void PromoActionService::SaveChange(const PromoActionData& action, SaveReason reason) {
    Log::Info("{0} Reset action bank lots", data::TagUtils::ToDo);
    Log::Info("{0} Reset action bank offers", data::TagUtils::ToDo);
    _saves.SaveProgress(reason, "id: " + action.Id + ", group: " + action.GroupId);
}

} // namespace meta
