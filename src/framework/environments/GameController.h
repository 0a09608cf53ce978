#pragma once

#include "framework/environments/EEnvironmentType.h"
#include "framework/environments/ProgressNode.h"

namespace framework {

/// Is told when a load starts and stops, and how far it has come.
class ILoadingHandler {
public:
    virtual ~ILoadingHandler() = default;
    virtual bool IsLoading() const = 0;
    /// The environment of the load that started last.
    virtual EEnvironmentType Environment() const = 0;
    virtual void StartLoading(EEnvironmentType environmentType, bool withPlay) = 0;
    virtual void ReportProgress(const ProgressData& obj) = 0;
    virtual void StopLoading() = 0;
};

/// Only records what is loading.
class LoadingHandler : public ILoadingHandler {
public:
    bool IsLoading() const override { return _isLoading; }
    EEnvironmentType Environment() const override { return _environment; }
    void StartLoading(EEnvironmentType environmentType, bool withPlay) override;
    void ReportProgress(const ProgressData&) override {}
    void StopLoading() override { _isLoading = false; }

private:
    EEnvironmentType _environment = EEnvironmentType::Initialization;
    bool _isLoading = false;
};

/// Switches, reloads and unloads environments behind the loading handler. Any of these may dispose its caller,
/// so hand the task to `Forget` rather than to a service's own `Launch`.
class GameController {
public:
    static void Initialize(std::shared_ptr<ILoadingHandler> loadingHandler);

    /// While another load runs, a request for the same environment waits for it and any other is refused.
    static Task<> SwitchEnvironmentAsync(EEnvironmentType environmentType);
    static Task<> ReloadEnvironmentAsync(EEnvironmentType environmentType);
    static Task<> UnloadEnvironmentAsync(EEnvironmentType environmentType);
    static bool IsEnvironmentReady(EEnvironmentType type);
};

} // namespace framework
