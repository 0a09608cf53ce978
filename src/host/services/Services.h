#pragma once

#include <filesystem>

namespace host {

struct ServiceOptions {
    /// Where the preferences and the stand-ins keep their files. It is created if need be.
    std::filesystem::path DataDirectory;
    /// When empty, "settings.json" in the data directory is read if it is there.
    std::filesystem::path SettingsFile;
    /// Whether to use the sound device, the clipboard and the browser. Tests and play scripts do not.
    bool UsesDesktop = false;
};

/// The player's own data directory, following the XDG convention.
std::filesystem::path DefaultDataDirectory();

/// Installs every platform service but display and input for the current engine run, and locks the data directory
/// until that run ends. Throws a message fit for the player when it is in use or the settings file is malformed.
void InstallServices(const ServiceOptions& options);

} // namespace host
