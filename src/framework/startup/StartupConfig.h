#pragma once

#include "framework/Prelude.h"
#include "framework/environments/EEnvironmentType.h"

namespace framework {

struct StartupEnvironmentConfig {
    EEnvironmentType Type = EEnvironmentType::Initialization;
    std::vector<EEnvironmentType> Required;

    FIELDS(Type, Required)
};

/// Which environment the game starts with, and which ones each environment requires directly.
struct StartupConfig {
    std::string Name = "StartupConfig";
    EEnvironmentType StartEnvironment = EEnvironmentType::Initialization;
    std::vector<StartupEnvironmentConfig> Environments;

    /// Throws, naming the cycle, if an environment requires itself by any route.
    void CheckForCycles() const;

    /// Checks, without creating anything, that every service of every environment can be built. It logs the outcome.
    void Validate(bool validateCollections) const;

    FIELDS(Name, StartEnvironment, Environments)
};

struct StartupSettings {
    StartupConfig GameConfig;

    FIELDS(GameConfig)
};

} // namespace framework
