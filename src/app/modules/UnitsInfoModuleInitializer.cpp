#include "app/modules/Modules.h"

namespace app {

void UnitsInfoModuleInitializer::Initialize() {

}

} // namespace app
