/*
 * Registers the city service and the classes that its buildings share, each under its own class.
 * The info windows of the buildings are bound in MainModuleInitializer.
 */
#include "app/modules/Modules.h"
#include "meta/collection/city/BuildingInfoWindowPresenters.h"
#include "meta/collection/city/BuildingPresenters.h"
#include "meta/collection/city/BuildingsUnlockService.h"
#include "meta/collection/city/CityService.h"

namespace app {

void CityModuleInitializer::Initialize() {
    Register<meta::BuildingsUnlockService>();
    Register<meta::BuildingInfoModel>();
    Register<meta::BuildingPresenterServices>();
    Register<meta::CityService>();
}

} // namespace app
