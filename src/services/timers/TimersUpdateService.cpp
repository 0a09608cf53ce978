#include "services/timers/TimersUpdateService.h"

#include "services/analytics/StatisticsService.h"

namespace services {

void TimersUpdateService::Init() {
    _elapsed = 0;
    _shortUpdateTimer = Engine::Current().On(Phase::Update, [this] { UpdateTimers(); });
}

Subscription TimersUpdateService::RegisterForShortUpdate(const Tracked& owner, std::function<void(TimeSpan)> callback,
                                                         bool callImmediately) {
    auto action = std::make_shared<TickAction>(std::move(callback), owner.Life());
    Subscription subscription = _tickActions.Subscribe([this, action] { _cachedActions.push_back(action); });
    if (callImmediately)
        action->Call(TimeSpan{});
    return subscription;
}

void TimersUpdateService::Dispose() {
    _shortUpdateTimer.Reset();
    _tickActions.Clear();
    _cachedActions.clear();
}

void TimersUpdateService::UpdateTimers() {
    _elapsed += Time::UnscaledDeltaTime();
    if (_elapsed < static_cast<float>(UpdateInterval.TotalSeconds()))
        return;
    _elapsed = 0;
    _tickActions.Invoke();
    // By index and by a held copy, since an action may dispose of the service.
    for (size_t i = 0; i < _cachedActions.size(); ++i) {
        const std::shared_ptr<TickAction> action = _cachedActions[i];
        // An owner destroyed by an earlier action took down what the callback would work on.
        if (action->HasFailed || !action->Owner.Target())
            continue;
        try {
            action->Call(UpdateInterval);
        } catch (const std::exception& exception) {
            action->HasFailed = true;
            StatisticsService::ReportError("[TimerUpdateService]", exception);
        }
    }
    // Between ticks the list holds nothing, so that it keeps no unregistered callback alive.
    _cachedActions.clear();
}

} // namespace services
