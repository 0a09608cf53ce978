#pragma once

#include "battle/session/BattleResult.h"
#include "framework/Prelude.h"
#include "framework/states/States.h"
#include "services/analytics/StatisticsService.h"
#include "services/progress/SaveReason.h"

namespace data {
class MaxResourceService;
}
namespace framework {
class IGameStateMachine;
}
namespace meta {
class CastleService;
class ChampionBattleSlotCollectionService;
class ChampionService;
} // namespace meta
namespace services {
class ISaveLoadService;
}
namespace ui {
class InputBlocker;
class PushWindowService;
} // namespace ui

namespace battle {

class BattleCardsApplier;
class BattleLifetimeAnalyzer;
class IBattleCardsWindowService;
class IBattleResultWindowService;
class IBattleWindowService;

/// Clears the battlefield, saves the kills and the outcome, and shows the result. It lasts until that window is
/// closed. The outcome is saved before the window shows, so that closing the game on it loses nothing.
class EndBattleState final : public SimplePayloadState<BattleResult> {
public:
    INJECT(EndBattleState(
        IGameStateMachine& states, meta::CastleService& castle, IBattleResultWindowService& resultWindow,
        IBattleWindowService& battleWindow, meta::ChampionBattleSlotCollectionService& championSlots,
        IBattleCardsWindowService& cardsWindow, BattleCardsApplier& cardsApplier, BattleLifetimeAnalyzer& battle,
        ui::PushWindowService& pushWindows, ui::InputBlocker& inputBlocker, services::ISaveLoadService& saves,
        meta::ChampionService& champions, data::MaxResourceService& maxResources))
        : _states(states),
          _castle(castle),
          _resultWindow(resultWindow),
          _battleWindow(battleWindow),
          _championSlots(championSlots),
          _cardsWindow(cardsWindow),
          _cardsApplier(cardsApplier),
          _battle(battle),
          _pushWindows(pushWindows),
          _inputBlocker(inputBlocker),
          _saves(saves),
          _champions(champions),
          _maxResources(maxResources) {}

    void Enter(BattleResult result) override;

private:
    void StopBattle();
    void SaveKills();
    void SaveOutcome(BattleResult result);
    /// Returns the statistics that it sent.
    services::EventParams ReportEnd(bool isWin, const std::string& reason) const;
    void SaveWin();
    void SaveUnwon(const std::string& reason, services::SaveReason saveReason);

    IGameStateMachine& _states;
    meta::CastleService& _castle;
    IBattleResultWindowService& _resultWindow;
    IBattleWindowService& _battleWindow;
    meta::ChampionBattleSlotCollectionService& _championSlots;
    IBattleCardsWindowService& _cardsWindow;
    BattleCardsApplier& _cardsApplier;
    BattleLifetimeAnalyzer& _battle;
    ui::PushWindowService& _pushWindows;
    ui::InputBlocker& _inputBlocker;
    services::ISaveLoadService& _saves;
    meta::ChampionService& _champions;
    data::MaxResourceService& _maxResources;
};

/// Tells the tutorials how the last battle ended, if its result has not been closed yet: as it closes, and at a start
/// after the game was closed on it.
void SendResultTriggers(services::ISaveLoadService& saves);

/// The base of the three states that, once the result is closed, tell the tutorials how the battle ended and go back
/// to the menu. What the battle won was saved before.
class BattleOutcomeState : public SimpleState {
public:
    INJECT(BattleOutcomeState(IGameStateMachine& states, services::ISaveLoadService& saves))
        : _states(states), _saves(saves) {}

    void Enter() override;

private:
    IGameStateMachine& _states;
    services::ISaveLoadService& _saves;
};

class BattleWinState final : public BattleOutcomeState {
public:
    INJECT(BattleWinState(IGameStateMachine& states, services::ISaveLoadService& saves))
        : BattleOutcomeState(states, saves) {}
};

class BattleLooseState final : public BattleOutcomeState {
public:
    INJECT(BattleLooseState(IGameStateMachine& states, services::ISaveLoadService& saves))
        : BattleOutcomeState(states, saves) {}
};

class BattleCancelState final : public BattleOutcomeState {
public:
    INJECT(BattleCancelState(IGameStateMachine& states, services::ISaveLoadService& saves))
        : BattleOutcomeState(states, saves) {}
};

} // namespace battle
