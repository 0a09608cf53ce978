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

/// Clears the battlefield, saves the kills and shows the result. It lasts until that window is closed.
class EndBattleState final : public SimplePayloadState<BattleResult> {
public:
    INJECT(EndBattleState(
        IGameStateMachine& states, meta::CastleService& castle, IBattleResultWindowService& resultWindow,
        IBattleWindowService& battleWindow, meta::ChampionBattleSlotCollectionService& championSlots,
        IBattleCardsWindowService& cardsWindow, BattleCardsApplier& cardsApplier, BattleLifetimeAnalyzer& battle,
        ui::PushWindowService& pushWindows, ui::InputBlocker& inputBlocker, services::ISaveLoadService& saves))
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
          _saves(saves) {}

    void Enter(BattleResult result) override;

private:
    void StopBattle();
    void SaveKills();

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
};

/// The base of the three states that report and save an outcome on the way back to the menu.
class BattleOutcomeState : public SimpleState {
public:
    INJECT(BattleOutcomeState(IGameStateMachine& states, services::ISaveLoadService& saves,
                              BattleLifetimeAnalyzer& battle, meta::ChampionService& champions))
        : _states(states), _saves(saves), _battle(battle), _champions(champions) {}

protected:
    /// Returns the statistics that it sent.
    services::EventParams ReportEnd(bool isWin, const std::string& reason) const;
    void FinishUnwon(const std::string& reason, services::SaveReason saveReason) const;

    IGameStateMachine& _states;
    services::ISaveLoadService& _saves;
    BattleLifetimeAnalyzer& _battle;

private:
    meta::ChampionService& _champions;
};

class BattleWinState final : public BattleOutcomeState {
public:
    INJECT(BattleWinState(IGameStateMachine& states, services::ISaveLoadService& saves, BattleLifetimeAnalyzer& battle,
                          meta::ChampionService& champions, data::MaxResourceService& maxResources))
        : BattleOutcomeState(states, saves, battle, champions), _maxResources(maxResources) {}

    void Enter() override;

private:
    data::MaxResourceService& _maxResources;
};

class BattleLooseState final : public BattleOutcomeState {
public:
    INJECT(BattleLooseState(IGameStateMachine& states, services::ISaveLoadService& saves,
                            BattleLifetimeAnalyzer& battle, meta::ChampionService& champions))
        : BattleOutcomeState(states, saves, battle, champions) {}

    void Enter() override;
};

class BattleCancelState final : public BattleOutcomeState {
public:
    INJECT(BattleCancelState(IGameStateMachine& states, services::ISaveLoadService& saves,
                             BattleLifetimeAnalyzer& battle, meta::ChampionService& champions))
        : BattleOutcomeState(states, saves, battle, champions) {}

    void Enter() override;
};

} // namespace battle
