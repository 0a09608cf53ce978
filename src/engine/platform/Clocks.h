#pragma once

#include "engine/core/DateTime.h"

#include <string>

namespace engine {

/// The machine's clocks. The host serves them from the system; tests and play scripts serve clocks of their own, which
/// they move as a player or the passing of time would. `Time::UtcNow` reads the calendar from the installed ones.
class IClocks {
public:
    virtual ~IClocks() = default;

    /// The device's calendar clock, which its owner may set to anything at any moment.
    virtual DateTime UtcNow() const = 0;
    /// How long the machine has run since it started, time asleep included. Nobody sets it, and it never goes back
    /// within one boot.
    virtual TimeSpan SinceBoot() const = 0;
    /// Tells this boot of the machine from every other, on this machine or another; empty where the system does not
    /// say, and then no two readings are taken for one boot.
    virtual std::string BootId() const = 0;
};

} // namespace engine
