/*
 * Registers the advert reward's presenter under its own type, and the service behind it through an
 * interface.
 */
#include "app/modules/Modules.h"
#include "meta/shop/adrewards/RewardForAdsService.h"
#include "meta/shop/adrewards/RewardForAdsWindow.h"

namespace app {

void RewardForAdsModuleInitializer::Initialize() {
    Register<meta::RewardForAdsPresenter>();
    Register<meta::IRewardForAdsService, meta::RewardForAdsService>();
}

} // namespace app
