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
    /// `owner` is what the callback works on: one unregistered during a tick is still called in it while that lives.
    Subscription RegisterForShortUpdate(const Tracked& owner, std::function<void(TimeSpan)> callback,
                                        bool callImmediately = false);

    void Dispose() override;

private:
    struct TickAction {
        std::function<void(TimeSpan)> Call;
        LifeToken Owner;
        bool HasFailed = false;
    };

    void UpdateTimers();

    /// Each handler puts its action in `_cachedActions`, so that a tick calls every action that was registered when
    /// it began, even one that an earlier action of the same tick unregisters, unless that destroyed its owner.
    Event<> _tickActions;
    std::vector<std::shared_ptr<TickAction>> _cachedActions;
    Subscription _shortUpdateTimer;
    float _elapsed = 0;
};

} // namespace services
