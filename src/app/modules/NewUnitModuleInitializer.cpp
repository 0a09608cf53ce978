/*
 * Registers the new unit window's presenter behind its service interface.
 */
#include "app/modules/Modules.h"
#include "meta/collection/celebration/NewUnitWindow.h"

namespace app {

void NewUnitModuleInitializer::Initialize() {
    Register<meta::INewUnitWindowService, meta::NewUnitWindowPresenter>();
}

} // namespace app
