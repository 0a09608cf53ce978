#pragma once

#include "framework/di/AssemblyScanner.h"
#include "framework/di/ModuleInitializer.h"
#include "framework/environments/EEnvironmentType.h"
#include "framework/environments/ProgressNode.h"

namespace framework {

using ProgressCallback = std::function<void(float)>;

/// Loads and unloads one scene of an environment.
class ILoader {
public:
    virtual ~ILoader() = default;
    virtual Task<> Load(ProgressCallback onProgress) = 0;
    virtual Task<> Unload() = 0;
};

/// One stage of the running game: an ordered list of modules, and the scenes that it loaded.
/// A subclass is made known with `REGISTER_CLASS(LatticeEnvironment, Subclass)`.
class LatticeEnvironment : public Owner {
public:
    virtual EEnvironmentType EnvironmentType() const = 0;
    /// Called once it is loaded and recorded as loaded.
    virtual void OnEnvironmentReady() {}
    /// Called by whoever asked for the load, after their own work; the next stage starts from here.
    virtual void OnEnvironmentComplete() {}

    bool IsLoaded() const { return _isLoaded; }
    const std::vector<std::unique_ptr<ModuleInitializer>>& Modules() const { return _gameModules; }
    void Initialize(DependencyResolver& resolver) { _resolver = &resolver; }

    /// Registers its modules into `container` without loading or creating anything.
    void FillContainer(DependencyContainerProvider& container);

    /// A registered service. Other objects are made with `DiWrapper::Create`.
    template <class T>
    T& Resolve() const {
        return Resolver().Get<T>();
    }

protected:
    virtual void FillModules() = 0;
    /// Runs after every module has registered and before the services that it did not ask for are created.
    virtual Task<> Load(ProgressNode progressNode);
    /// Runs after the services are disposed and before the scenes unload.
    virtual Task<> Unload(ProgressNode progressNode);
    virtual Task<> LoadScene(std::shared_ptr<ILoader> loader, ProgressCallback onProgress);

    template <class T>
    void Add() {
        _gameModules.emplace_back(new T())->SetResolver(_resolver);
    }

    /// Stores the instance as the singleton of `T`.
    template <class T>
    void Resolve(std::shared_ptr<T> instance) {
        Resolver().AddSingleton(std::move(instance));
    }

private:
    friend class EnvironmentsManager;

    DependencyResolver& Resolver() const;
    Task<> LoadEnvironment(ProgressNode progress);
    Task<> Dispose(ProgressNode progress);

    std::vector<std::unique_ptr<ModuleInitializer>> _gameModules;
    std::vector<std::shared_ptr<ILoader>> _loadedScenes;
    DependencyResolver* _resolver = nullptr;
    bool _isLoaded = false;
};

} // namespace framework
