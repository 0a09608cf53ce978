/*
 * Counts down by each tick's delta time and runs the interval work when none is left.
 */
#include "battle/model/Feature.h"

#include "framework/time/ITimeService.h"

namespace battle {

void TimerExecuteSystem::Execute() {
    _timeToExecute -= _time.DeltaTime();
    if (_timeToExecute > 0)
        return;
    _timeToExecute = _executeIntervalSeconds - _timeToExecute;
    ExecuteOnInterval();
}

} // namespace battle
