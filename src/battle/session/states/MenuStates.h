/*
 * Declares a chain of three states without payload. Entering the first leads through the second to
 * the third, which then stays active. The last two share the gold miner: it runs once on the way
 * and then on each update of the menu.
 */
#pragma once

#include "framework/Prelude.h"
#include "framework/states/States.h"

namespace app {
class IMainWindowService;
}
namespace framework {
class IGameStateMachine;
}
namespace meta {
class ChampionBattleSlotCollectionService;
class GoldMiner;
class IQuestsService;
} // namespace meta

namespace battle {

class TurretSlotCollectionService;

/// Brings the menu back after a battle.
class EnterMenuState final : public SimpleState {
public:
    INJECT(EnterMenuState(app::IMainWindowService& mainWindow, meta::ChampionBattleSlotCollectionService& championSlots,
                          TurretSlotCollectionService& turretSlots, IGameStateMachine& states))
        : _mainWindow(mainWindow), _championSlots(championSlots), _turretSlots(turretSlots), _states(states) {}

    void Enter() override;

private:
    app::IMainWindowService& _mainWindow;
    meta::ChampionBattleSlotCollectionService& _championSlots;
    TurretSlotCollectionService& _turretSlots;
    IGameStateMachine& _states;
};

/// Catches up with the time that passed while the player was away from the menu.
class ActualizeProgressState final : public EndOfFrameExitState {
public:
    INJECT(ActualizeProgressState(meta::GoldMiner& goldMiner, IGameStateMachine& states))
        : _goldMiner(goldMiner), _states(states) {}

    // Simulates before it switches, so the menu state begins with gold that is already up to date.
    void Enter() override;

private:
    meta::GoldMiner& _goldMiner;
    IGameStateMachine& _states;
};

/// The game between battles.
class MenuState final : public EndOfFrameExitState {
public:
    INJECT(MenuState(meta::GoldMiner& goldMiner, meta::IQuestsService& quests))
        : _goldMiner(goldMiner), _quests(quests) {}

private:
    // The only work of this state. It has no Enter of its own and never switches to another state,
    // so leaving the menu is up to other code.
    void OnUpdate() override;

    meta::GoldMiner& _goldMiner;
    meta::IQuestsService& _quests;
};

} // namespace battle
