#include "app/modules/Modules.h"

namespace app {

void BattleModuleInitializer::Initialize() {

}

} // namespace app
