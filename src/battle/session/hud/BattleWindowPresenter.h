/*
 * Declares the presenter that links the battle window with time scale, top bars, saves and the
 * quit question. Other code starts and ends it through IBattleWindowService, and the window
 * reports clicks through IBattleWindowEventReceiver. The opening runs in a task scope of its own,
 * so ending the battle can cancel it alone. Leaving goes through QuitBattleWindowService, which
 * ends the battle only after a confirmed answer.
 */
#pragma once

#include "battle/session/hud/BattleWindow.h"
#include "battle/session/hud/IBattleWindowService.h"
#include "ui/windows/BasePresenter.h"

namespace data {
class CommonConstantsConfig;
}
namespace framework {
class IGameStateMachine;
class ITimeService;
} // namespace framework
namespace services {
class ISaveLoadService;
}
namespace ui {
class ITopBarsWidgetService;
class InfoPushService;
} // namespace ui

namespace battle {

class BattleCheatsPresenter;
class BattleLifetimeAnalyzer;
class BattleNewMonsterInfoService;
class ChampionCombinationsChecker;

/// Asks whether the player really wants to leave the battle.
class QuitBattleWindowService final {
public:
    INJECT(QuitBattleWindowService(IGameStateMachine& states, ui::InfoPushService& infoPush))
        : _states(states), _infoPush(infoPush) {}

    Task<> Show();

private:
    IGameStateMachine& _states;
    ui::InfoPushService& _infoPush;
};

/// Opens the battle window, and sets the speed of the battle.
class BattleWindowPresenter final : public ui::BasePresenter<BattleWindow>,
                                    public IBattleWindowService,
                                    public IBattleWindowEventReceiver {
public:
    // Speed-up goes from 1.3 to 2, which makes the battle about 1.54 times as fast as the default,
    // not twice.
    static constexpr float DefaultBattleTimeScale = 1.3f;
    static constexpr float X2TimeScale = 2;

    INJECT(BattleWindowPresenter(ITimeService& time, ui::ITopBarsWidgetService& topBars,
                                 data::CommonConstantsConfig& constants, QuitBattleWindowService& quitWindow,
                                 ChampionCombinationsChecker& combinations, BattleNewMonsterInfoService& newMonsters,
                                 BattleLifetimeAnalyzer& battle, services::ISaveLoadService& saves))
        : _time(time),
          _topBars(topBars),
          _constants(constants),
          _quitWindow(quitWindow),
          _combinations(combinations),
          _newMonsters(newMonsters),
          _battle(battle),
          _saves(saves) {}

    // Launched in _showing, so that DisableBattle can stop it before the callback runs.
    void Show(Action onLogoAnimated) override { _showing.Launch(ShowSequence(std::move(onLogoAnimated))); }
    void DisableBattle() override;
    // Kept out of _showing, since the question is not part of the opening sequence that
    // DisableBattle stops.
    void OnBackClicked() override { Launch(_quitWindow.Show()); }
    // Flips the state last applied by SetSpeedUp, which also stores it in the progress.
    void OnSpeedButtonClick() override { SetSpeedUp(!_isSpeedUp); }

private:
    void OnWindowLoaded(BattleWindow& window) override;
    Task<> ShowSequence(Action onLogoAnimated);
    void SetBattleBars(bool isBattle);
    void SetSpeedUp(bool isOn);

    ITimeService& _time;
    ui::ITopBarsWidgetService& _topBars;
    data::CommonConstantsConfig& _constants;
    QuitBattleWindowService& _quitWindow;
    ChampionCombinationsChecker& _combinations;
    BattleNewMonsterInfoService& _newMonsters;
    BattleLifetimeAnalyzer& _battle;
    services::ISaveLoadService& _saves;
    // Null until OnWindowLoaded creates it.
    std::shared_ptr<BattleCheatsPresenter> _cheats;
    bool _isSpeedUp = false;
    // Holds the opening sequence alone.
    TaskScope _showing;
};

} // namespace battle
