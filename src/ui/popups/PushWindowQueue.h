#pragma once

#include "ui/popups/PushWindowPrioritiesConfig.h"

namespace ui {

/// One pop-up that the game may offer by itself.
class PushWindowDto {
public:
    /// `name` is its row in `PushWindowPrioritiesConfig`; `canPush` tells whether it has something to show now.
    PushWindowDto(std::string name, std::function<bool()> canPush, Action showAction, bool isShowOnce = true)
        : Name(std::move(name)),
          IsShowOnce(isShowOnce),
          _canPushFunc(std::move(canPush)),
          _showAction(std::move(showAction)) {}

    bool CanPush() const { return !(_isShown && IsShowOnce) && _canPushFunc(); }
    void Show();

    std::string Name;
    bool IsShowOnce = true;

private:
    std::function<bool()> _canPushFunc;
    Action _showAction;
    bool _isShown = false;
};

/// Pop-ups by priority; among equals, the one added last goes first.
class PushWindowQueue {
public:
    void Add(PushWindowDto queueData, PushWindowPriorityData windowPriorityData);
    /// Shows the best pop-up that is ready, if there is one.
    bool TryShowPush(DateTime now);

private:
    struct Entry {
        PushWindowDto Push;
        PushWindowPriorityData Row;
    };

    std::shared_ptr<Entry> TryGetNextPushData(DateTime now) const;

    /// Best last. Shared, because showing a pop-up may change the queue.
    std::vector<std::shared_ptr<Entry>> _queue;
    OrderedMap<std::string, DateTime> _nextPushTimes;
};

} // namespace ui
