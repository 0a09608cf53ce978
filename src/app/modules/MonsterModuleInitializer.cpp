#include "app/modules/Modules.h"

namespace app {

void MonsterModuleInitializer::Initialize() {

}

} // namespace app
