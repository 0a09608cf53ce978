#pragma once

#include "framework/environments/LatticeEnvironment.h"

namespace framework {

struct StartupConfig;

/// The registry and loader of environments, and the owner of the run's one resolver.
class EnvironmentsManager {
public:
    static void Init(bool checkLeaks);
    static void RegisterConfig(const StartupConfig& config);

    /// Unloads what it does not require, loads what it does, and then loads it.
    /// Calling its `OnEnvironmentComplete` is left to the caller.
    static Task<LatticeEnvironment*> LoadEnvironment(EEnvironmentType environmentId, ProgressNode progress = {});
    static Task<> UnloadEnvironment(EEnvironmentType environmentId, ProgressNode progress = {});
    static Task<> UnloadAllEnvironments(ProgressNode progress = {});

    static bool IsEnvironmentReady(EEnvironmentType type);
    static bool HasLoadedEnvironments();
    /// In load order.
    static std::vector<EEnvironmentType> LoadedEnvironmentTypes();

    /// Before `Init` this is an empty resolver, which tests may fill themselves.
    static DependencyResolver& Resolver();

private:
    static Task<> UnloadUnneeded(EEnvironmentType kept, ProgressNode progress);
    static Task<> Unload(EEnvironmentType environmentId, ProgressNode progress);
};

} // namespace framework
