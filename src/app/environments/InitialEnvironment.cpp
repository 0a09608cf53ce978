/*
 * Registers the time service and the ads handler, sets how the engine runs, and then passes
 * start-up on to the Core environment. Load resolves the services that the module in this file
 * registers.
 */
#include "app/environments/StartupChain.h"
#include "framework/environments/LatticeEnvironment.h"
#include "framework/time/EngineTimeService.h"
#include "services/ads/AdsHandlers.h"

namespace app {
namespace {

constexpr int TargetFrameRate = 60;

class InitialModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override {
        // Both interfaces are bound to one class, so the debug interface to time is served by the
        // same implementation as the normal one.
        Register<ITimeService, EngineTimeService>();
        Register<ITimeService_Debug, EngineTimeService>();
        Register<services::BaseAdsHandler, services::AdMediationHandler>();
    }
};

/// The first stage of start-up: what lasts for the whole run, even across a restart of the other stages.
class InitialEnvironment final : public LatticeEnvironment {
public:
    EEnvironmentType EnvironmentType() const override { return EEnvironmentType::Initialization; }
    void OnEnvironmentComplete() override { ContinueStartup(EEnvironmentType::Core); }

private:
    void FillModules() override { Add<InitialModuleInitializer>(); }

    Task<> Load(ProgressNode /*progressNode*/) override {
        Engine& engine = Engine::Current();
        engine.RunsInBackground = true;
        engine.TargetFrameRate = TargetFrameRate;
        engine.UsesVerticalSync = false;

        Resolve<services::BaseAdsHandler>().Init();
        Resolve<ITimeService>().ResetTimeScale();
        // Nothing here is awaited; co_return is what makes the function a coroutine and so gives
        // it a Task to return.
        co_return;
    }
};

} // namespace

REGISTER_CLASS(LatticeEnvironment, InitialEnvironment)

} // namespace app
