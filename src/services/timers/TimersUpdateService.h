#pragma once

#include "framework/Prelude.h"

namespace services {

/// One slow tick, in real time, for every countdown of the interface.
class TimersUpdateService final : public IDisposable {
public:
    static constexpr TimeSpan UpdateInterval{TimeSpan::TicksPerSecond * 3 / 10};

    /// Starts or restarts the tick.
    void Init();

    /// Calls back with `UpdateInterval` on every tick, and with `callImmediately` also now, with a zero span.
    /// To unregister, reset or drop the subscription. A callback that throws is reported and not called again.
    Subscription RegisterForShortUpdate(std::function<void(TimeSpan)> callback, bool callImmediately = false);

    void Dispose() override;

private:
    void UpdateTimers();

    Event<TimeSpan> _tickActions;
    Subscription _shortUpdateTimer;
    float _elapsed = 0;
};

} // namespace services
