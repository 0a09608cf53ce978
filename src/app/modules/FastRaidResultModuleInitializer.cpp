/*
 * Registers the fast raid result's presenter by class, and its service by interface.
 */
#include "app/modules/Modules.h"
#include "app/raid/FastRaidResultService.h"
#include "app/raid/FastRaidResultWindow.h"

namespace app {

void FastRaidResultModuleInitializer::Initialize() {
    Register<FastRaidResultPresenter>();
    Register<IFastRaidResultService, FastRaidResultService>();
}

} // namespace app
