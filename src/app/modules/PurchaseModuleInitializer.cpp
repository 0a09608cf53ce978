#include "app/modules/Modules.h"

namespace app {

void PurchaseModuleInitializer::Initialize() {

}

} // namespace app
