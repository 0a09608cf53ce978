/*
 * Derives the clock readings from one total of real time: what earlier runs and sleeps have added,
 * plus the engine time of the current run.
 */
#include "playtest/driver/VirtualClocks.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

namespace playtest {

using namespace engine;

std::string VirtualClocks::BootId() const {
    return fmt::format("virtual-boot-{0}", _boots);
}

void VirtualClocks::BeginRun() {
    _runStartedAt = Time::UnscaledElapsed();
}

void VirtualClocks::EndRun() {
    // Must come before the reset, since the current run counts only while its start is set.
    _realBeforeRun = RealTime();
    _runStartedAt.reset();
}

void VirtualClocks::Sleep(TimeSpan span) {
    if (span < TimeSpan())
        Fail("Real time runs only forward");
    _realBeforeRun += span;
}

void VirtualClocks::Reboot() {
    if (_runStartedAt)
        Fail("The machine reboots only between runs of the game");
    ++_boots;
    // Subtracted from real time by the boot clock, which so restarts at zero while the device
    // clock goes on.
    _bootedAt = RealTime();
}

TimeSpan VirtualClocks::RealTime() const {
    return _runStartedAt ? _realBeforeRun + TimeSpan::FromSeconds(Time::UnscaledElapsed() - *_runStartedAt)
                         : _realBeforeRun;
}

} // namespace playtest
