/*
 * Registers what the squad screen is made of. The squad window and the unit information service
 * sit behind interfaces, while the presenters for champions, turrets and battle skills, the card
 * container and the buyers are registered as concrete types.
 */
#include "app/modules/Modules.h"
#include "meta/collection/info/InfoWindowPresenters.h"
#include "meta/collection/squad/SquadWindowPresenter.h"
#include "meta/collection/units/Buyers.h"

namespace app {

void SquadModuleInitializer::Initialize() {
    Register<meta::ISquadWindowService, meta::SquadWindowPresenter>();

    Register<meta::InfoWindowServices>();
    Register<meta::ChampionInfoWindowPresenter>();
    Register<meta::TurretInfoWindowPresenter>();
    Register<meta::BattleSkillInfoWindowPresenter>();
    Register<meta::IUnitInfoWindowService, meta::UnitInfoWindowService>();

    Register<meta::SquadCardContainer>();
    Register<meta::ChampionBuyer>();
    Register<meta::BattleSkillBuyer>();
    Register<meta::TurretBuyer>();
}

} // namespace app
