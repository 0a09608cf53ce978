/*
 * Runs switches, reloads and unloads as coroutines that drive `EnvironmentsManager` while the
 * installed handler is told that loading is under way. `Initialize` must come first, since each of
 * these operations fetches that handler and fails without it. Each holds a `Loading`, whose
 * progress tree feeds the handler and whose end marks the load as stopped. Only a switch first
 * checks for a load already running.
 */
#include "framework/environments/GameController.h"

#include "framework/environments/EnvironmentsManager.h"

namespace framework {
namespace {

struct Installed {
    std::shared_ptr<ILoadingHandler> Handler;
};

std::shared_ptr<ILoadingHandler> Handler() {
    if (!Local<Installed>().Handler)
        Fail("The game controller has no loading handler");
    return Local<Installed>().Handler;
}

/// One operation behind the loading handler; loading stops when it goes, whether or not the operation failed.
class Loading {
public:
    // The members below are initialised before this body runs, so a missing handler fails before
    // `StartLoading` and leaves nothing to stop.
    explicit Loading(EEnvironmentType environmentType) { _handler->StartLoading(environmentType, false); }
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;
    ~Loading() { _handler->StopLoading(); }

    ProgressNode Root() const { return _root; }

private:
    // Held for the whole operation, so the handler that was started is the one stopped, even if
    // `Initialize` installs another meanwhile.
    std::shared_ptr<ILoadingHandler> _handler = Handler();
    ProgressHandler _progress;
    // The callback captures `this`, which is why a `Loading` must not be copied.
    Subscription _reports =
        _progress.OnProgressChanged.Subscribe([this](const ProgressData& data) { _handler->ReportProgress(data); });
    ProgressNode _root = _progress.CreateNode();
};

Task<bool> CanStartLoading(EEnvironmentType target) {
    const auto handler = Handler();
    if (!handler->IsLoading())
        co_return true;
    if (handler->Environment() != target) {
        Log::Error("Cannot switch to environment {0}! Environment {1} is loading! Please wait until it's done.", target,
                   handler->Environment());
        co_return false;
    }
    // The running load does the work, so the answer is still false once it ends: the second
    // request neither loads again nor calls `OnEnvironmentComplete`.
    while (handler->IsLoading())
        co_await NextFrame();
    co_return false;
}

Task<> TwoFrames() {
    co_await NextFrame();
    co_await NextFrame();
}

} // namespace

void LoadingHandler::StartLoading(EEnvironmentType environmentType, bool /*withPlay*/) {
    _environment = environmentType;
    _isLoading = true;
}

void GameController::Initialize(std::shared_ptr<ILoadingHandler> loadingHandler) {
    Local<Installed>().Handler = std::move(loadingHandler);
}

Task<> GameController::SwitchEnvironmentAsync(EEnvironmentType environmentType) {
    if (!co_await CanStartLoading(environmentType))
        co_return;
    LatticeEnvironment* environment = nullptr;
    {
        const Loading loading(environmentType);
        co_await TwoFrames();
        environment = co_await EnvironmentsManager::LoadEnvironment(environmentType, loading.Root());
    }
    // Called after the block has ended `Loading`, because the next stage may start from here and
    // `CanStartLoading` would refuse another environment while loading is still on.
    environment->OnEnvironmentComplete();
}

Task<> GameController::ReloadEnvironmentAsync(EEnvironmentType environmentType) {
    LatticeEnvironment* environment = nullptr;
    {
        const Loading loading(environmentType);
        co_await EnvironmentsManager::UnloadEnvironment(environmentType, loading.Root());
        environment = co_await EnvironmentsManager::LoadEnvironment(environmentType, loading.Root());
    }
    environment->OnEnvironmentComplete();
}

Task<> GameController::UnloadEnvironmentAsync(EEnvironmentType environmentType) {
    const Loading loading(environmentType);
    co_await TwoFrames();
    co_await EnvironmentsManager::UnloadEnvironment(environmentType, loading.Root());
}

bool GameController::IsEnvironmentReady(EEnvironmentType type) {
    return EnvironmentsManager::IsEnvironmentReady(type);
}

} // namespace framework
