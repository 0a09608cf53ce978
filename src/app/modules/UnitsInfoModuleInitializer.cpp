/*
 * Registers the data services for units, champions, enemies, battle skills and turrets, each as
 * its own concrete type with no interface between.
 */
#include "app/modules/Modules.h"
#include "battle/units/enemies/EnemyInfoDataService.h"
#include "meta/collection/units/UnitInfoDataService.h"

namespace app {

void UnitsInfoModuleInitializer::Initialize() {
    Register<meta::UnitInfoDataService>();
    Register<meta::ChampionInfoDataService>();
    Register<battle::EnemyInfoDataService>();
    Register<meta::BattleSkillInfoDataService>();
    Register<meta::TurretInfoDataService>();
}

} // namespace app
