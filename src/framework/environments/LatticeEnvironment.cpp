/*
 * Takes an environment through its life: modules register their containers, `Load` runs, the
 * remaining services are created, and `Dispose` later takes it all down. `Initialize` must have
 * supplied the resolver, or `Resolver` fails. `_gameModules` and `_loadedScenes` carry what was
 * loaded over to `Dispose`, which empties both, so a second `Dispose` only completes its progress.
 */
#include "framework/environments/LatticeEnvironment.h"

namespace framework {
namespace {

class Stopwatch {
public:
    /// The seconds since the last lap, to the millisecond.
    float Lap() {
        const auto now = std::chrono::steady_clock::now();
        // `exchange` hands back the old start while storing the new one, so laps neither overlap
        // nor leave gaps; 1234 ms gives 1.234.
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - std::exchange(_start, now));
        return static_cast<float>(elapsed.count()) / 1000;
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

} // namespace

void LatticeEnvironment::FillContainer(DependencyContainerProvider& container) {
    // Starts afresh, so that filling twice does not list a module twice.
    _gameModules.clear();
    FillModules();
    for (const auto& module : _gameModules) {
        module->Initialize();
        container.AddContainer(module->Container());
    }
}

Task<> LatticeEnvironment::Load(ProgressNode) {
    return {};
}

Task<> LatticeEnvironment::Unload(ProgressNode) {
    return {};
}

Task<> LatticeEnvironment::LoadScene(std::shared_ptr<ILoader> loader, ProgressCallback onProgress) {
    // Recorded before the wait, so a scene whose load fails part way is still listed for
    // `Dispose`.
    _loadedScenes.push_back(loader);
    co_await loader->Load(std::move(onProgress));
}

DependencyResolver& LatticeEnvironment::Resolver() const {
    if (!_resolver)
        Fail("Environment {0} has no resolver", EnvironmentType());
    return *_resolver;
}

Task<> LatticeEnvironment::LoadEnvironment(ProgressNode progress) {
    Stopwatch stopwatch;
    FillContainer(Resolver().Container());
    if (_gameModules.empty()) {
        progress.CompleteAll();
        _isLoaded = true;
        co_return;
    }
    Log::Info("Environment {0} initialize time: {1}s", EnvironmentType(), stopwatch.Lap());
    co_await Load(progress.CreateChild());
    Log::Info("Environment {0} load time: {1}s", EnvironmentType(), stopwatch.Lap());
    for (const auto& module : _gameModules)
        Resolver().ResolveAll(*module->Container());
    _isLoaded = true;
}

Task<> LatticeEnvironment::Dispose(ProgressNode progress) {
    if (_gameModules.empty()) {
        progress.CompleteAll();
        _isLoaded = false;
        co_return;
    }
    // All three nodes exist before the first step, so each already weighs a third: with 4 modules,
    // one step is 1/4 of its node and 1/12 of `progress`, if that has no other children.
    const ProgressNode environmentNode = progress.CreateChild("Unload environment");
    const ProgressNode modulesNode = progress.CreateChild("Unload modules", static_cast<int>(_gameModules.size()));
    const ProgressNode scenesNode = progress.CreateChild("Unload scenes", static_cast<int>(_loadedScenes.size()));

    modulesNode.SetTitle();
    // Backwards, so a module goes before those added ahead of it, on which it may depend.
    for (auto module = _gameModules.rbegin(); module != _gameModules.rend(); ++module) {
        Resolver().Dispose(*(*module)->Container());
        modulesNode.CompleteStep();
    }

    environmentNode.CompleteAll();
    environmentNode.SetTitle();
    co_await Unload(scenesNode);
    environmentNode.CompleteAll();

    scenesNode.SetTitle();
    for (const auto& loader : _loadedScenes) {
        co_await loader->Unload();
        scenesNode.CompleteStep();
    }
    // With no scenes the loop takes no step, and this fills the node's share.
    scenesNode.CompleteAll();

    _gameModules.clear();
    _loadedScenes.clear();
    _isLoaded = false;
}

} // namespace framework
