/*
 * Builds two environments from one template, differing only in their type and in the module they
 * add, and switches between them. Each load first unloads the other kind and then switches to its
 * own. Both steps ask IsEnvironmentReady, so loading what is already loaded does no work.
 */
#include "app/environments/BattleEnvironments.h"

#include "app/modules/Modules.h"
#include "framework/environments/GameController.h"
#include "framework/environments/LatticeEnvironment.h"

namespace app {
namespace {

/// The few services in which a real battle and a test level differ.
template <EEnvironmentType Kind, class Module>
class BattleEnvironment final : public LatticeEnvironment {
public:
    EEnvironmentType EnvironmentType() const override { return Kind; }

private:
    void FillModules() override { Add<Module>(); }
};

using BattleReleaseEnvironment = BattleEnvironment<EEnvironmentType::BattleRelease, BattleReleaseModuleInitializer>;
using BattleDebugEnvironment = BattleEnvironment<EEnvironmentType::BattleDebug, BattleDebugModuleInitializer>;

Task<> TryUnload(EEnvironmentType type) {
    // Without a ready environment nothing is awaited, so callers may ask for an unload without
    // knowing what is loaded.
    if (GameController::IsEnvironmentReady(type))
        co_await GameController::UnloadEnvironmentAsync(type);
}

Task<> SwitchTo(EEnvironmentType type) {
    if (!GameController::IsEnvironmentReady(type))
        co_await GameController::SwitchEnvironmentAsync(type);
}

} // namespace

REGISTER_CLASS(LatticeEnvironment, BattleReleaseEnvironment)
REGISTER_CLASS(LatticeEnvironment, BattleDebugEnvironment)

Task<> TdBattleEnvironmentSwitcher::LoadReleaseModule() {
    // The unload is awaited before the switch begins, so the two battle environments are not
    // loaded side by side.
    co_await TryUnload(EEnvironmentType::BattleDebug);
    co_await SwitchTo(EEnvironmentType::BattleRelease);
}

Task<> TdBattleEnvironmentSwitcher::LoadDebugModule() {
    co_await TryUnload(EEnvironmentType::BattleRelease);
    co_await SwitchTo(EEnvironmentType::BattleDebug);
}

Task<> TdBattleEnvironmentSwitcher::UnloadModules() {
    co_await TryUnload(EEnvironmentType::BattleDebug);
    co_await TryUnload(EEnvironmentType::BattleRelease);
}

} // namespace app
