#pragma once

#include "engine/platform/Clocks.h"

namespace host {

/// The system's calendar clock, its boot clock (which goes on while the machine is suspended) and the kernel's id of
/// this boot.
class SystemClocks final : public engine::IClocks {
public:
    SystemClocks();

    engine::DateTime UtcNow() const override;
    engine::TimeSpan SinceBoot() const override;
    std::string BootId() const override { return _bootId; }

private:
    std::string _bootId;
};

} // namespace host
