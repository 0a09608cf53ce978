#pragma once

#include "framework/Prelude.h"

namespace services {
class TimersUpdateService;
}

namespace ui {

class IInputService;

/// Stops every button for as long as a named block is held.
class InputBlocker final : public Owner, public IDisposable {
public:
    INJECT(InputBlocker(IInputService& input, services::TimersUpdateService& timers));

    /// How long a safe block lasts, in seconds.
    static constexpr double UnblockTimeout = 5;

    void AddBlocker(const std::string& key);
    /// A block that lifts itself, with a complaint, if nobody has after five seconds.
    void AddBlockerSafe(const std::string& key);
    void RemoveBlocker(const std::string& key);
    void Dispose() override;

private:
    void LiftExpired();

    IInputService& _input;
    /// In seconds of running, since the calendar may be set either way while a block is held.
    OrderedMap<std::string, double> _blockerEndTimes;
    Subscription _timer;
};

} // namespace ui
