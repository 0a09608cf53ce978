#include "app/modules/Modules.h"

namespace app {

void FastRaidResultModuleInitializer::Initialize() {

}

} // namespace app
