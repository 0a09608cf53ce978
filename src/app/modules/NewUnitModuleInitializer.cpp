#include "app/modules/Modules.h"

namespace app {

void NewUnitModuleInitializer::Initialize() {

}

} // namespace app
