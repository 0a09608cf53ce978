/*
 * Keeps pop-ups sorted by ascending priority and searches from the back for the first one that is
 * unlocked, ready and past its own pause.
 */
#include "ui/popups/PushWindowQueue.h"

#include <algorithm>
#include <ranges>

namespace ui {

void PushWindowDto::Show() {
    // Set before the action runs, so a one-time pop-up is already spent if the action asks the
    // queue again.
    _isShown = true;
    _showAction();
}

void PushWindowQueue::Add(PushWindowDto queueData, PushWindowPriorityData windowPriorityData) {
    // Into priorities 1, 2, 5 a new 2 goes right before the 5, so the backward search meets it
    // before the older 2.
    const auto place = std::ranges::upper_bound(_queue, windowPriorityData.Priority, {},
                                                [](const auto& entry) { return entry->Row.Priority; });
    _queue.insert(place, std::make_shared<Entry>(Entry{std::move(queueData), std::move(windowPriorityData)}));
}

bool PushWindowQueue::TryShowPush(DateTime now) {
    const std::shared_ptr<Entry> next = TryGetNextPushData(now);
    if (!next)
        return false;
    next->Push.Show();
    // Erased by pointer, not by position, which stays correct when the action has added entries.
    if (next->Push.IsShowOnce)
        std::erase(_queue, next);
    else if (next->Row.CustomCooldown)
        _nextPushTimes.Set(next->Push.Name, now + *next->Row.CustomCooldown);
    return true;
}

std::shared_ptr<PushWindowQueue::Entry> PushWindowQueue::TryGetNextPushData(DateTime now) const {
    for (const std::shared_ptr<Entry>& entry : std::views::reverse(_queue)) {
        const bool isLocked = entry->Row.Unlock && entry->Row.Unlock->IsLocked();
        if (!isLocked && entry->Push.CanPush() && _nextPushTimes.GetOr(entry->Push.Name) <= now)
            return entry;
    }
    return nullptr;
}

} // namespace ui
