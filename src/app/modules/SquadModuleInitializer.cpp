#include "app/modules/Modules.h"

namespace app {

void SquadModuleInitializer::Initialize() {

}

} // namespace app
