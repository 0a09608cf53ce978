#include "services/timers/TimersUpdateService.h"

#include "services/analytics/StatisticsService.h"

namespace services {

void TimersUpdateService::Init() {
    _elapsed = 0;
    _shortUpdateTimer = Engine::Current().On(Phase::Update, [this] { UpdateTimers(); });
}

Subscription TimersUpdateService::RegisterForShortUpdate(std::function<void(TimeSpan)> callback, bool callImmediately) {
    Subscription subscription = _tickActions.Subscribe([callback, hasFailed = false](TimeSpan interval) mutable {
        if (hasFailed)
            return;
        try {
            callback(interval);
        } catch (const std::exception& exception) {
            hasFailed = true;
            StatisticsService::ReportError("[TimerUpdateService]", exception);
        }
    });
    if (callImmediately)
        callback(TimeSpan{});
    return subscription;
}

void TimersUpdateService::Dispose() {
    _shortUpdateTimer.Reset();
    _tickActions.Clear();
}

void TimersUpdateService::UpdateTimers() {
    _elapsed += Time::UnscaledDeltaTime();
    if (_elapsed < static_cast<float>(UpdateInterval.TotalSeconds()))
        return;
    _elapsed = 0;
    _tickActions.Invoke(UpdateInterval);
}

} // namespace services
