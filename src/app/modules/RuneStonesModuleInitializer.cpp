#include "app/modules/Modules.h"

namespace app {

void RuneStonesModuleInitializer::Initialize() {

}

} // namespace app
