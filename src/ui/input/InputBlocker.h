#pragma once

#include "framework/Prelude.h"

namespace framework {
class ITimeService;
}
namespace services {
class TimersUpdateService;
}

namespace ui {

class IInputService;

/// Stops every button for as long as a named block is held.
class InputBlocker final : public Owner, public IDisposable {
public:
    INJECT(InputBlocker(IInputService& input, services::TimersUpdateService& timers, ITimeService& time));

    void AddBlocker(const std::string& key);
    /// A block that lifts itself, with a complaint, if nobody has after five seconds.
    void AddBlockerSafe(const std::string& key);
    void RemoveBlocker(const std::string& key);
    void Dispose() override;

private:
    void LiftExpired();

    IInputService& _input;
    ITimeService& _time;
    OrderedMap<std::string, DateTime> _blockerEndTimes;
    Subscription _timer;
};

} // namespace ui
