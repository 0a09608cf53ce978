#include "app/modules/Modules.h"
#include "meta/collection/units/Buyers.h"

namespace app {

void SquadModuleInitializer::Initialize() {
    Register<meta::ChampionBuyer>();
    Register<meta::BattleSkillBuyer>();
    Register<meta::TurretBuyer>();
}

} // namespace app
