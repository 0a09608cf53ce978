#include "app/modules/Modules.h"

namespace app {

void CityModuleInitializer::Initialize() {

}

} // namespace app
