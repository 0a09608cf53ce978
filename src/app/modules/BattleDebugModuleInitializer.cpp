/*
 * Binds the battle's result window, cards window and card generator to debug classes;
 * BattleReleaseModuleInitializer binds the same three interfaces to other classes.
 */
#include "app/modules/Modules.h"
#include "battle/session/testing/DebugBattleServices.h"

namespace app {

using namespace battle;

void BattleDebugModuleInitializer::Initialize() {
    Register<TestLogDataService>();
    Register<IBattleResultWindowService, DebugBattleResultWindowPresenter>();
    Register<IBattleCardsWindowService, DebugBattleCardsWindowPresenter>();
    Register<IBattleCardsGenerator, DebugBattleCardsGenerator>();
}

} // namespace app
