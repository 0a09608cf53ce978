/*
 * Gives the developer's buttons their actions. The speed button steps through a fixed list of time
 * scales and labels itself with the scale in force; the win button fills up the battle's gold and
 * kills to the level's totals and then enters the end state.
 */
#include "battle/session/hud/BattleCheats.h"

#include "battle/session/BattleLifetimeAnalyzer.h"
#include "battle/session/states/BattleEndStates.h"
#include "battle/session/states/BattleStates.h"
#include "data/localization/TextWrapper.h"
#include "framework/states/GameStateMachine.h"
#include "framework/time/ITimeService.h"
#include "services/analytics/LevelAnalyzer.h"
#include "ui/buttons/ButtonDefault.h"

namespace battle {

REGISTER_COMPONENT(BattleCheatsView)

namespace {

constexpr std::array Speeds{1.3f, 2.0f, 4.0f};

} // namespace

void BattleCheatsView::SetupSpeedText(std::string text) {
    SpeedButton->Localize(std::move(text));
}

BattleCheatsPresenter::BattleCheatsPresenter(BattleCheatsView& view, ITimeService& time, IGameStateMachine& states,
                                             services::LevelAnalyzer& levels, BattleLifetimeAnalyzer& battle)
    : _view(view), _time(time), _states(states), _levels(levels), _battle(battle) {
    view.SpeedButton->SetClickAction([this] { NextSpeed(); });
    view.WinButton->SetClickAction([this] { Win(); });
}

void BattleCheatsPresenter::ShowCurrentSpeed() {
    const auto found = std::ranges::find(Speeds, _time.TimeScale());
    // A scale outside the list, such as 1.0, counts as index 0, so the next click gives 2.0.
    _speedIndex = found != Speeds.end() ? found - Speeds.begin() : 0;
    _view->SetupSpeedText(fmt::format("x{0:g}", _time.TimeScale()));
}

void BattleCheatsPresenter::NextSpeed() {
    // Wraps round: from 4.0 at index 2, (2 + 1) % 3 leads back to 1.3.
    _time.SetTimeScale(Speeds.at((_speedIndex + 1) % Speeds.size()));
    ShowCurrentSpeed();
}

void BattleCheatsPresenter::Win() {
    if (!BattleLoopState::IsActiveIn(_states))
        return;

    const int level = _battle.CurrentBattleLevel();
    // Adds just the shortfall, so gold already earned is not counted twice: with 500 in the level
    // and 320 earned, 180 is added.
    if (const int lackingGold = _levels.GetTotalDeathGold(level) - _battle.GoldForKills(); lackingGold > 0)
        _battle.AddRewardForMonsterKill({lackingGold, data::ResourceReward{data::ResourceType::Gold}});
    for (const auto& [enemyId, count] : _levels.GetEnemiesCount(level))
        if (const int lacking = count - _battle.DefeatedEnemies().GetOr(enemyId); lacking > 0)
            _battle.AddDefeatedEnemy(enemyId, lacking);
    _states.Enter<EndBattleState>(BattleResult::Win);
}

} // namespace battle
