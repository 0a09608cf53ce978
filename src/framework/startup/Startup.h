#pragma once

#include "framework/startup/StartupConfig.h"

namespace framework {

class IStartupController {
public:
    virtual ~IStartupController() = default;
    virtual void Load(EEnvironmentType environmentType) = 0;
    virtual Task<> LoadAsync(EEnvironmentType environmentType) = 0;
};

/// Registers the configuration and loads the first environment, without telling the loading handler.
class GameStartupController final : public IStartupController {
public:
    explicit GameStartupController(const StartupConfig& config);

    void Load(EEnvironmentType environmentType) override;
    Task<> LoadAsync(EEnvironmentType environmentType) override;
};

/// The start-up sequence. After it the environments carry on by themselves, each starting the next.
class StartupManager {
public:
    explicit StartupManager(StartupSettings settings) : _startupSettings(std::move(settings)) {}

    Task<> Startup();

private:
    Task<> LoadGame();

    StartupSettings _startupSettings;
    std::unique_ptr<IStartupController> _startupController;
};

/// The entry of the whole game: the one component of the start-up scene that acts by itself.
class Startup final : public Component {
protected:
    void OnAwake() override;

private:
    /// The resource path of the `StartupSettings`.
    std::string _settings = "Presets/StartupSettings";
    std::optional<StartupManager> _startupManager;

    FIELDS(_settings)
};

class GameRestarter {
public:
    /// Unloads everything but `Initialization` and starts again from `Core`.
    static Task<> Restart();
};

} // namespace framework
