#include "app/modules/Modules.h"

namespace app {

void BattleDebugModuleInitializer::Initialize() {

}

} // namespace app
