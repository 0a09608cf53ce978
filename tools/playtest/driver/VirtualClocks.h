#pragma once

#include "engine/platform/Clocks.h"

namespace playtest {

/// Clocks that move only when told, for one machine over any number of runs of the game. Real time passes with the
/// frames of a run and with `Sleep`; the device clock follows it and is set by `SetDeviceClockBy`; the boot clock
/// starts again at `Reboot`.
class VirtualClocks final : public engine::IClocks {
public:
    explicit VirtualClocks(engine::DateTime deviceStart) : _deviceAtRealZero(deviceStart) {}

    engine::DateTime UtcNow() const override { return _deviceAtRealZero + RealTime(); }
    engine::TimeSpan SinceBoot() const override { return RealTime() - _bootedAt; }
    std::string BootId() const override;

    /// A run of the engine begins: its frames now count as real time.
    void BeginRun();
    /// The run ends: its frames no longer count, though the engine may run a little longer as it shuts down.
    void EndRun();

    /// As a player sets the clock; back as well as forward.
    void SetDeviceClockBy(engine::TimeSpan change) { _deviceAtRealZero = _deviceAtRealZero + change; }
    /// That much real time passes with no frames: the machine sleeps, or the game lies closed. Never back.
    void Sleep(engine::TimeSpan span);
    /// The machine starts again: a new boot id, and a boot clock from zero. Call it between runs.
    void Reboot();

    /// All the time that has passed since the clocks were made.
    engine::TimeSpan RealTime() const;

private:
    engine::DateTime _deviceAtRealZero;
    engine::TimeSpan _realBeforeRun;
    /// The engine's elapsed time when the run began; none between runs.
    std::optional<double> _runStartedAt;
    engine::TimeSpan _bootedAt;
    int _boots = 1;
};

} // namespace playtest
