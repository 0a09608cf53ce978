/*
 * Runs the battle window from its opening to the end of the battle. ShowSequence sets up bars,
 * buttons and speed, waits for the window and the banner, then calls back to the starter.
 * DisableBattle stops that sequence wherever it stands and restores what it changed. The chosen
 * speed lives in the saved progress, so it carries over from one battle to the next.
 */
#include "battle/session/hud/BattleWindowPresenter.h"

#include "battle/session/BattleLifetimeAnalyzer.h"
#include "battle/session/combinations/ChampionCombinationsChecker.h"
#include "battle/session/hud/BattleCheats.h"
#include "battle/session/hud/BattleNewMonsterInfoService.h"
#include "battle/session/states/BattleEndStates.h"
#include "battle/session/states/BattleStates.h"
#include "data/constants/CommonConstantsConfig.h"
#include "framework/states/GameStateMachine.h"
#include "framework/time/DebugUtils.h"
#include "framework/time/ITimeService.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"
#include "ui/popups/InfoPushService.h"
#include "ui/widgets/TopBarsWidget.h"

namespace battle {

Task<> QuitBattleWindowService::Show() {
    return _infoPush.Show(ui::QuitBattleState([&states = _states](bool isConfirmed) {
        // The battle goes on behind the question, and may be over by the time of the answer.
        if (isConfirmed && BattleLoopState::IsActiveIn(states))
            states.Enter<EndBattleState>(BattleResult::Cancel);
    }));
}

void BattleWindowPresenter::OnWindowLoaded(BattleWindow& window) {
    window.Init(*this);
    // SetSpeedUp calls _cheats without a null check, so the window has to be loaded before any
    // speed is set.
    _cheats = DiWrapper::Create<BattleCheatsPresenter>(*window.BattleCheats);
    _combinations.SetView(*window.ElementView);
    _newMonsters.SetView(*window.BattleNewMonsterInfo);
}

Task<> BattleWindowPresenter::ShowSequence(Action onLogoAnimated) {
    SetBattleBars(true);
    Window().SetButtonsActive(!_constants.BattleBackButtonUnlock()->IsLocked(),
                              !_constants.BattleSpeedButtonUnlock()->IsLocked());
    // Only the icon takes the saved setting here, so it is right while the window appears; the
    // time scale changes after the window is shown.
    Window().SetSpeedUp(_saves.Progress().Battles.BattleSpeedUp);
    Window().BattleCheats->Object().SetActive(false);
    co_await Window().Show(true);

    SetSpeedUp(_saves.Progress().Battles.BattleSpeedUp);
    // The banner plays in real time, which in a fast test battle would hold the first card back for whole waves.
    if (!_battle.IsDebugLevel())
        co_await Window().PlayStartFight();

    Window().BattleCheats->Object().SetActive(DebugUtils::IsDebug());
    onLogoAnimated();
}

void BattleWindowPresenter::DisableBattle() {
    // Comes first, so that a sequence still waiting cannot set the time scale again or start the
    // banner after the reset below.
    _showing.StopAll();
    _time.ResetTimeScale();
    Window().HideStartFight();
    SetBattleBars(false);
}

void BattleWindowPresenter::SetBattleBars(bool isBattle) {
    ui::TopBarsWidget& bars = _topBars.Widget();
    // Menu bars are the inverse of the battle and HP bars, so the two sets never show together
    // through this method.
    bars.SetBattleBarsActive(isBattle);
    bars.SetMenuBarsActive(!isBattle);
    bars.SetHpBarActive(isBattle);
}

void BattleWindowPresenter::SetSpeedUp(bool isOn) {
    _isSpeedUp = isOn;
    // ShowSequence reads this back at the next battle.
    _saves.Progress().Battles.BattleSpeedUp = isOn;
    Window().SetSpeedUp(isOn);
    // A test battle keeps the speed that it was started with.
    if (!_battle.IsDebugLevel())
        _time.SetTimeScale(isOn ? X2TimeScale : DefaultBattleTimeScale);
    _cheats->ShowCurrentSpeed();
}

} // namespace battle
