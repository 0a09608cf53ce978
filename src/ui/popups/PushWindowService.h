#pragma once

#include "ui/popups/PushWindowQueue.h"

#include <deque>
#include <set>

namespace framework {
class ITimeService;
}
namespace data {
class CommonConstantsConfig;
}

namespace ui {

class TutorialService;

/// Collects the pop-ups that the game offers by itself, and shows at most one whenever a host window asks.
class PushWindowService final {
public:
    static constexpr const char* MainWindow = "MainWindow";

    INJECT(PushWindowService(PushWindowPrioritiesConfig& priorities, TutorialService& tutorials,
                             data::CommonConstantsConfig& constants, ITimeService& time));

    /// Waits for its row's host window.
    void AddCommonPush(PushWindowDto dto);
    /// Waits for its row's trigger; one whose row has none is dropped.
    void AddCustomPush(PushWindowDto dto);
    /// Goes before all others, and ignores the pauses.
    void AddForcePush(const std::string& name, Action showAction);
    /// Holds for the next `TryShowNextPush` only.
    void SetCustomTrigger(CustomPushTrigger trigger) { _currentTrigger = trigger; }

    void BlockPushes(const std::string& key) { _pushBlockers.insert(key); }
    /// Both show a waiting forced pop-up once nothing is in its way.
    void UnblockPushes(const std::string& key);
    void RemoveAllBlockers();
    bool HasPushBlockers() const { return !_pushBlockers.empty(); }
    bool CanShowPush() const;

    void TryShowNextPush(const std::string& showOnWindow);

private:
    PushWindowPriorityData RowOf(const std::string& name) const;
    bool TryShowForcePush();
    bool TryPushFromQueues(const std::string& showOnWindow, std::optional<CustomPushTrigger> trigger);

    PushWindowPrioritiesConfig& _priorities;
    TutorialService& _tutorials;
    data::CommonConstantsConfig& _constants;
    ITimeService& _time;
    std::deque<Action> _forcePushQueue;
    std::map<std::string, PushWindowQueue> _commonQueues;
    std::map<CustomPushTrigger, PushWindowQueue> _customQueues;
    std::set<std::string> _pushBlockers;
    std::optional<CustomPushTrigger> _currentTrigger;
    DateTime _nextCommonPushTime;
};

} // namespace ui
