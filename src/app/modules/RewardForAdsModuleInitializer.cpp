#include "app/modules/Modules.h"

namespace app {

void RewardForAdsModuleInitializer::Initialize() {

}

} // namespace app
