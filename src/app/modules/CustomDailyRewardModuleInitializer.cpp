#include "app/modules/Modules.h"

namespace app {

void CustomDailyRewardModuleInitializer::Initialize() {

}

} // namespace app
