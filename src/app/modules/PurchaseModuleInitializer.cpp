/*
 * Registers the purchase service as its own type, without an interface.
 */
#include "app/modules/Modules.h"
#include "meta/shop/purchases/PurchaseService.h"

namespace app {

void PurchaseModuleInitializer::Initialize() {
    Register<meta::PurchaseService>();
}

} // namespace app
