/*
 * Registers the service of the novice rewards and binds the interface of the custom daily reward
 * window to its presenter.
 */
#include "app/modules/Modules.h"
#include "meta/progression/daily/CustomDailyRewardWindow.h"
#include "meta/progression/daily/NoviceRewardsService.h"

namespace app {

void CustomDailyRewardModuleInitializer::Initialize() {
    Register<meta::NoviceRewardsService>();
    Register<meta::ICustomDailyRewardWindowService, meta::CustomDailyRewardPresenter>();
}

} // namespace app
