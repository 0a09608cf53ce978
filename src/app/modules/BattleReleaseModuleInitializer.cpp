#include "app/modules/Modules.h"

namespace app {

void BattleReleaseModuleInitializer::Initialize() {

}

} // namespace app
