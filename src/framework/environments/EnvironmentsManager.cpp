/*
 * Loads and unloads environments, which are groups of modules, around the one resolver kept in the
 * Registry. Init must come first, as it creates the resolver and the environments; RegisterConfig
 * then records what each one requires, and only after that can LoadEnvironment find them. Loading
 * first unloads what the target does not require, then loads missing requirements by recursion,
 * then the target itself. LoadedEnvironments keeps the order of loading, and unloading walks it
 * backwards, so consumers go before what they require.
 */
#include "framework/environments/EnvironmentsManager.h"

#include "engine/assets/Resources.h"
#include "framework/di/DiWrapper.h"
#include "framework/leaks/LeakReferenceCollector.h"
#include "framework/leaks/MemoryLeaksObserver.h"
#include "framework/startup/StartupConfig.h"

namespace framework {
namespace {

struct EnvironmentHolder {
    // Not owned; it points to an environment held in AllEnvironments.
    LatticeEnvironment* Environment = nullptr;
    std::vector<EEnvironmentType> RequiredEnvironments;
};

struct Registry {
    // Declared first and so destroyed last, after the environments that were initialized with it.
    std::unique_ptr<DependencyResolver> Resolver;
    OrderedMap<EEnvironmentType, std::unique_ptr<LatticeEnvironment>> AllEnvironments;
    OrderedMap<EEnvironmentType, EnvironmentHolder> Environments;
    std::vector<EEnvironmentType> LoadedEnvironments;
    /// Present only while leaks are checked.
    std::optional<MemoryLeaksObserver> LeaksObserver;
    Subscription OnTempCreated;
    // Reads Resolver at the time of the event, so it still reaches the right one after Init has
    // replaced it.
    Subscription OnUnloading = Engine::Current().Unloading.Subscribe([this] { Resolver->Dispose(); });

    Registry() { CreateResolver(false); }

    void CreateResolver(bool monitorsTransients) {
        Resolver = std::make_unique<DependencyResolver>(monitorsTransients);
        // Stored by reference, so the resolver can be injected without owning itself.
        Resolver->AddResolved<IDependencyResolver>(*Resolver);
    }

    const EnvironmentHolder& Find(EEnvironmentType type) const {
        if (const EnvironmentHolder* holder = Environments.Find(type))
            return *holder;
        Fail("Can't find environment with id = {0}", type);
    }

    // Follows indirect requirements: if Main requires Core and Core requires Initialization, then
    // Main requires Initialization. An environment does not require itself. The recursion ends
    // only because the requirements form no cycle.
    bool Requires(EEnvironmentType type, EEnvironmentType other) const {
        return std::ranges::any_of(Environments.at(type).RequiredEnvironments, [&](EEnvironmentType required) {
            return required == other || Requires(required, other);
        });
    }
};

} // namespace

DependencyResolver& DependencyFactory::Resolver() {
    return EnvironmentsManager::Resolver();
}

DependencyResolver& EnvironmentsManager::Resolver() {
    return *Local<Registry>().Resolver;
}

void EnvironmentsManager::Init(bool checkLeaks) {
    auto& registry = Local<Registry>();
    // The holders point into AllEnvironments, so they are cleared before it.
    registry.Environments.clear();
    registry.AllEnvironments.clear();
    registry.LeaksObserver.reset();
    registry.CreateResolver(checkLeaks);
    if (checkLeaks) {
        MemoryLeaksObserver& observer = registry.LeaksObserver.emplace();
        // The lambda refers to the observer inside the registry's optional, so the reference holds
        // only until that is reset.
        registry.OnTempCreated = registry.Resolver->OnTempCreated.Subscribe(
            [&observer](const auto& created, const DependencyContainer* context) {
                observer.AddMemoryReference(created, context);
            });
    }
    for (auto& environment : AssemblyScanner::GetInstances<LatticeEnvironment>()) {
        environment->Initialize(*registry.Resolver);
        const EEnvironmentType type = environment->EnvironmentType();
        registry.AllEnvironments.Set(type, std::move(environment));
    }
}

void EnvironmentsManager::RegisterConfig(const StartupConfig& config) {
    // Checked before anything is stored, since Requires and LoadEnvironment both recurse along the
    // requirements.
    config.CheckForCycles();
    auto& registry = Local<Registry>();
    for (const StartupEnvironmentConfig& entry : config.Environments)
        registry.Environments.Set(entry.Type, {registry.AllEnvironments.at(entry.Type).get(), entry.Required});
}

Task<LatticeEnvironment*> EnvironmentsManager::LoadEnvironment(EEnvironmentType environmentId, ProgressNode progress) {
    auto& registry = Local<Registry>();
    // The holder is copied, so both parts stay usable across the awaits below.
    const auto [environment, required] = registry.Find(environmentId);
    if (environment->IsLoaded())
        Fail("Environment with id = {0} is already loaded!", environmentId);

    const ProgressNode unloadNode = HasLoadedEnvironments() ? progress.CreateChild() : ProgressNode();
    const ProgressNode requiredNode = required.empty() ? ProgressNode() : progress.CreateChild();
    const ProgressNode ownNode = progress.CreateChild();

    co_await UnloadUnneeded(environmentId, unloadNode);

    const auto requiredNodes = requiredNode.CreateChildren(required.size());
    // OnEnvironmentComplete is called here for requirements loaded on the way. The requested
    // environment gets only OnEnvironmentReady and is returned to the caller.
    for (size_t i = 0; i < required.size(); ++i) {
        if (registry.Environments.at(required[i]).Environment->IsLoaded())
            requiredNodes[i].CompleteStep();
        else
            (co_await LoadEnvironment(required[i], requiredNodes[i]))->OnEnvironmentComplete();
    }

    co_await environment->LoadEnvironment(ownNode);
    // Runs after loading, because GetSingletons reports only services that already exist. The
    // container's address is the key that Unload passes for the same module.
    if (registry.LeaksObserver) {
        for (const auto& module : environment->Modules())
            registry.LeaksObserver->FillMemoryReferences(Resolver().GetSingletons(*module->Container()),
                                                         module->Container().get());
    }
    // Added before OnEnvironmentReady, so code called from there already finds it in the list.
    registry.LoadedEnvironments.push_back(environmentId);
    environment->OnEnvironmentReady();
    co_return environment;
}

Task<> EnvironmentsManager::UnloadUnneeded(EEnvironmentType kept, ProgressNode progress) {
    const auto loaded = LoadedEnvironmentTypes();
    if (loaded.empty()) {
        progress.CompleteAll();
        co_return;
    }
    const auto nodes = progress.CreateChildren(loaded.size());
    // The test compares before it decrements, so for three environments i runs 2, 1, 0 and the
    // unsigned value is not used after wrapping.
    for (size_t i = loaded.size(); i-- > 0;) {
        if (Local<Registry>().Requires(kept, loaded[i]))
            nodes[i].CompleteStep();
        else
            co_await Unload(loaded[i], nodes[i]);
    }
    // The next environment then loads into the memory that this one's assets held.
    co_await Resources::ReleaseUnused();
}

Task<> EnvironmentsManager::Unload(EEnvironmentType environmentId, ProgressNode progress) {
    auto& registry = Local<Registry>();
    LatticeEnvironment& environment = *registry.Find(environmentId).Environment;
    const ProgressNode disposeNode = progress.CreateChild("Dispose");
    const ProgressNode leaksNode = progress.CreateChild("Check leaks");

    // Holding the containers through Dispose keeps their addresses valid as keys for the leak
    // check that follows.
    std::vector<std::shared_ptr<DependencyContainer>> containers;
    for (const auto& module : environment.Modules())
        containers.push_back(module->Container());

    co_await environment.Dispose(disposeNode);
    std::erase(registry.LoadedEnvironments, environmentId);

    if (registry.LeaksObserver) {
        LeakReferenceCollector::StartReleaseTimer();
        leaksNode.SetTitle();
        for (const auto& container : containers)
            co_await registry.LeaksObserver->CheckLeaksAndRemove(container.get());
        leaksNode.CompleteAll();
    }
}

// Unloads just this environment; others that require it stay loaded.
Task<> EnvironmentsManager::UnloadEnvironment(EEnvironmentType environmentId, ProgressNode progress) {
    if (Local<Registry>().Find(environmentId).Environment->IsLoaded()) {
        co_await Unload(environmentId, progress);
        // Not awaited, unlike in UnloadAllEnvironments, so the caller does not wait for the
        // release.
        Forget(Resources::ReleaseUnused());
    } else {
        progress.CompleteAll();
    }
}

Task<> EnvironmentsManager::UnloadAllEnvironments(ProgressNode progress) {
    const auto loaded = LoadedEnvironmentTypes();
    if (loaded.empty()) {
        progress.CompleteAll();
        co_return;
    }
    const auto nodes = progress.CreateChildren(loaded.size());
    for (size_t i = loaded.size(); i-- > 0;) {
        co_await Unload(loaded[i], nodes[i]);
        nodes[i].CompleteStep();
    }
    co_await Resources::ReleaseUnused();
}

bool EnvironmentsManager::IsEnvironmentReady(EEnvironmentType type) {
    const auto& registry = Local<Registry>();
    // The list is tested first because Find fails for a type that was not configured; such a type
    // simply gives false.
    return std::ranges::count(registry.LoadedEnvironments, type) > 0 && registry.Find(type).Environment->IsLoaded();
}

bool EnvironmentsManager::HasLoadedEnvironments() {
    return !Local<Registry>().LoadedEnvironments.empty();
}

// Returns a copy, so the unloading loops can walk it while Unload erases from the original.
std::vector<EEnvironmentType> EnvironmentsManager::LoadedEnvironmentTypes() {
    return Local<Registry>().LoadedEnvironments;
}

} // namespace framework
