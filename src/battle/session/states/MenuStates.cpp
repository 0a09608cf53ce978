/*
 * Leads from the end of a battle back to the menu: slots and main window come first, then the gold
 * is brought up to date once, and from then on the menu state does that on every update, together
 * with the quests.
 */
#include "battle/session/states/MenuStates.h"

#include "app/menu/IMainWindowService.h"
#include "battle/units/turrets/TurretSlotCollectionService.h"
#include "framework/states/GameStateMachine.h"
#include "meta/collection/city/GoldMiner.h"
#include "meta/collection/slots/ChampionBattleSlotCollectionService.h"
#include "meta/progression/quests/IQuestsService.h"
#include "services/audio/AudioPlayer.h"

namespace battle {

void EnterMenuState::Enter() {
    // A win may have opened a slot.
    _championSlots.UpdateSlots();
    _turretSlots.UpdateSlots();
    _championSlots.SetMainWindowClickAction();
    _turretSlots.SetMainWindowClickAction();

    _mainWindow.ShowAfterBattle();
    _states.Enter<ActualizeProgressState>();
    // A static call, so it needs nothing from the state that was just left.
    services::AudioPlayer::Play("MenuMusic", 1);
}

void ActualizeProgressState::Enter() {
    _goldMiner.Simulate();
    _states.Enter<MenuState>();
}

void MenuState::OnUpdate() {
    _goldMiner.Simulate();
    _quests.UpdateQuestsState();
}

} // namespace battle
