#include "app/modules/Modules.h"

namespace app {

void EnemyInfoModuleInitializer::Initialize() {

}

} // namespace app
