/*
 * Binds the result window, the cards window and the card generator to the classes of the regular
 * battle, and adds two services for cards.
 */
#include "app/modules/Modules.h"
#include "battle/session/cards/BattleCardEvolveService.h"
#include "battle/session/cards/BattleCardsGenerator.h"
#include "battle/session/cards/BattleCardsTutorialTracker.h"
#include "battle/session/cards/BattleCardsWindowPresenter.h"
#include "battle/session/result/BattleResultWindowPresenter.h"

namespace app {

using namespace battle;

void BattleReleaseModuleInitializer::Initialize() {
    Register<IBattleResultWindowService, BattleResultWindowPresenter>();
    Register<IBattleCardsWindowService, BattleCardsWindowPresenter>();
    // This tracker and IBattleCardEvolveService have no counterpart in the debug module, so code
    // that must run with either module should not require them.
    Register<BattleCardsTutorialTracker>();
    Register<IBattleCardsGenerator, BattleCardsGenerator>();
    Register<IBattleCardEvolveService, BattleCardEvolveService>();
}

} // namespace app
