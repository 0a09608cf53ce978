/*
 * Brings the game from the waking start-up component to its first completed environment, and can
 * later restart it. `Startup` loads the settings and launches the manager, which prepares the
 * environments, builds the controller and awaits the first load through it.
 */
#include "framework/startup/Startup.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "framework/environments/EnvironmentsManager.h"
#include "framework/environments/GameController.h"
#include "framework/time/DebugUtils.h"

#include <malloc.h>

namespace framework {

REGISTER_COMPONENT(Startup)

GameStartupController::GameStartupController(const StartupConfig& config) {
    EnvironmentsManager::RegisterConfig(config);
}

void GameStartupController::Load(EEnvironmentType environmentType) {
    Forget(LoadAsync(environmentType));
}

Task<> GameStartupController::LoadAsync(EEnvironmentType environmentType) {
    // Completion is signalled only once the load has finished, as it needs the environment that
    // the load yields.
    LatticeEnvironment* environment = co_await EnvironmentsManager::LoadEnvironment(environmentType);
    environment->OnEnvironmentComplete();
}

Task<> StartupManager::Startup() {
    GameController::Initialize(std::make_shared<LoadingHandler>());
    // Leftover environments are logged and unloaded before `Init` and the new configuration are
    // applied.
    if (EnvironmentsManager::HasLoadedEnvironments()) {
        Log::Error("On startup the environment should be already unloaded!");
        co_await EnvironmentsManager::UnloadAllEnvironments();
    }
    EnvironmentsManager::Init(DebugUtils::IsDebug());
    // Constructing the controller registers the configuration, so this has to come before
    // `LoadGame`, which also calls through the pointer.
    _startupController = std::make_unique<GameStartupController>(_startupSettings.GameConfig);
    co_await LoadGame();
}

Task<> StartupManager::LoadGame() {
    return _startupController->LoadAsync(_startupSettings.GameConfig.StartEnvironment);
}

void Startup::OnAwake() {
    Listen(Engine::Current().LowMemory, [] {
        const auto& device = Platform::Get<DeviceInfo>();
        Log::Error("LOW MEMORY WARNING {0}/{1} | {2}", mallinfo2().uordblks, device.SystemMemoryMegabytes, device.Name);
    });
    // The manager is kept in the component because its coroutine goes on using the manager's
    // fields after this method returns.
    Launch(_startupManager.emplace(Resources::LoadData<StartupSettings>(_settings)).Startup());
}

Task<> GameRestarter::Restart() {
    const auto loaded = EnvironmentsManager::LoadedEnvironmentTypes();
    // Walks a local list backwards, so unloading does not disturb the loop: `Initialization`,
    // `Core` unloads `Core` alone.
    for (auto type = loaded.rbegin(); type != loaded.rend(); ++type) {
        if (*type != EEnvironmentType::Initialization)
            co_await EnvironmentsManager::UnloadEnvironment(*type);
    }
    // Not awaited: the restart task can end before `Core` has finished loading.
    Forget(GameController::SwitchEnvironmentAsync(EEnvironmentType::Core));
}

} // namespace framework
