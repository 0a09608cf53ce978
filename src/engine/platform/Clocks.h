#pragma once

#include "engine/core/DateTime.h"

#include <optional>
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

/// Where the installation keeps its own record of the game's time, apart from every copy of the progress: the saves
/// may be copied in from the cloud, another boot or another machine, but this stays with the installation. The host
/// keeps it in a file beside the saves.
class ITimeRecord {
public:
    virtual ~ITimeRecord() = default;

    /// None when there is no record, or when it cannot be read, which is logged.
    virtual std::optional<std::string> Read() const = 0;
    /// Replaces the record, so that it holds either the old text or the new. Throws when it cannot.
    virtual void Write(const std::string& text) = 0;
};

} // namespace engine
