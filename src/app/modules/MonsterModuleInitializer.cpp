/*
 * Registers StatsFactory as what the battle gets for IStatsFactory.
 */
#include "app/modules/Modules.h"
#include "battle/frame/stats/StatsFactory.h"

namespace app {

void MonsterModuleInitializer::Initialize() {
    Register<battle::IStatsFactory, battle::StatsFactory>();
}

} // namespace app
