/*
 * Closes a battle, whether won, lost or left. EndBattleState records the castle's health, stops
 * the battle, saves kills and outcome, and only then shows the result, whose closing action enters
 * the state for that outcome. The tutorial triggers of the result are stored in the progress along
 * with the outcome and sent later by SendResultTriggers, so they outlast a quit while the result
 * is open. Analytics go out before the progress is changed by the outcome.
 */
#include "battle/session/states/BattleEndStates.h"

#include "battle/session/BattleLifetimeAnalyzer.h"
#include "battle/session/BattleStatistics.h"
#include "battle/session/cards/BattleCardsApplier.h"
#include "battle/session/cards/IBattleCardsWindowService.h"
#include "battle/session/hud/IBattleWindowService.h"
#include "battle/session/result/IBattleResultWindowService.h"
#include "battle/session/states/BattleStates.h"
#include "battle/session/states/MenuStates.h"
#include "data/resources/MaxResourceService.h"
#include "framework/states/GameStateMachine.h"
#include "meta/collection/castle/CastleService.h"
#include "meta/collection/slots/ChampionBattleSlotCollectionService.h"
#include "services/analytics/HalyardHandler.h"
#include "services/analytics/MobileAnalyticsHandler.h"
#include "services/audio/AudioPlayer.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"
#include "ui/input/InputBlocker.h"
#include "ui/popups/PushWindowService.h"
#include "ui/tutorial/TutorialService.h"

namespace battle {

using services::SaveReason;
using services::StatisticsService;
using ui::TutorialService;

namespace {

// The switch has no default, so a new BattleResult value would enter no state until it gets a case
// here.
void EnterOutcome(BattleResult result, IGameStateMachine& states) {
    switch (result) {
    case BattleResult::Win: return states.Enter<BattleWinState>();
    case BattleResult::Loose: return states.Enter<BattleLooseState>();
    case BattleResult::Cancel: return states.Enter<BattleCancelState>();
    }
}

// What closing the result tells the tutorials; a battle left early reports only that it ended.
std::vector<std::string> ResultTriggers(BattleResult result, int level) {
    if (result == BattleResult::Cancel)
        return {"BattleEnded"};
    const std::string_view outcome = result == BattleResult::Win ? "BattleWon" : "BattleLost";
    // A win at level 5 gives BattleEnded_5, BattleEnded and BattleWon_5; a defeat there ends with
    // BattleLost_5 instead.
    return {fmt::format("BattleEnded_{0}", level), "BattleEnded", fmt::format("{0}_{1}", outcome, level)};
}

} // namespace

void EndBattleState::Enter(BattleResult result) {
    _battle.BattleResult = result;
    // Health is recorded before StopBattle, which refreshes the castle's stats.
    _battle.CastleMaxHp = _castle.MaxHp();
    _battle.CastleCurrentHp = _castle.CurrentHp();
    // Counted before SaveOutcome, which on a win writes the achieved stars into the progress.
    const int stars = _battle.GetNewStarsCount();

    StopBattle();
    SaveKills();
    SaveOutcome(result);
    // Comes after both saves, so quitting on the result window loses neither the kills nor the
    // outcome. The closing action captures the services and the result but not this state.
    _resultWindow.Show(
        result, stars, _battle.RewardsForKill(), [result, &states = _states, &pushWindows = _pushWindows] {
            EnterOutcome(result, states);
            pushWindows.SetCustomTrigger(result == BattleResult::Win ? ui::CustomPushTrigger::BattleWon
                                                                     : ui::CustomPushTrigger::BattleLost);
        });
}

void EndBattleState::StopBattle() {
    _castle.RefreshStats();
    _championSlots.ReleaseSlots();
    _cardsWindow.ForceHide();
    _cardsApplier.CancelDelayedCasts();
    // Also cancels the opening sequence, so its callback may never have run.
    _battleWindow.DisableBattle();
    // Still held if the battle ended before its window had shown.
    _inputBlocker.RemoveBlocker(EnterBattleState::StartBattleBlocker);
    services::AudioPlayer::StopAllAudios("BattleMusic", 1);
}

void EndBattleState::SaveKills() {
    services::BattlesSaveData& battles = _saves.Progress().Battles;
    // Kills count for every outcome, a cancelled battle included.
    for (const auto& [enemyId, count] : _battle.DefeatedEnemies())
        battles.AddDefeatedEnemy(enemyId, count);
    battles.Save(SaveReason::BattleEnded, "Added defeated enemies");

    // Only a higher amount is stored and saved: with a record of 300, earning 300 changes nothing
    // and 301 replaces it.
    if (const int gold = _battle.GoldForKills(); gold > battles.MaxEverDeathGold) {
        battles.MaxEverDeathGold = gold;
        battles.Save(SaveReason::BattleEnded, fmt::format("Updated MaxEverDeathGold: {0}", gold));
    }
}

void EndBattleState::SaveOutcome(BattleResult result) {
    // Set before the branches below, each of which ends in a save, so the triggers are written
    // together with the outcome.
    _saves.Progress().Battles.ResultTriggers = ResultTriggers(result, _battle.CurrentBattleLevel());
    switch (result) {
    case BattleResult::Win: return SaveWin();
    case BattleResult::Loose: return SaveUnwon("lose", SaveReason::BattleLost);
    case BattleResult::Cancel: return SaveUnwon("leave", SaveReason::BattleLeft);
    }
}

// Sent before the level is raised, so that the statistics tell whether this battle was a replay.
services::EventParams EndBattleState::ReportEnd(bool isWin, const std::string& reason) const {
    const int level = _battle.CurrentBattleLevel();
    const services::EventParams stats = GetBattleStats(_battle, _saves, _champions);
    StatisticsService::SendBattleEndedEvent(level, isWin, stats);
    StatisticsService::MobileAnalyticsHandler().SendLevelFinish(level, reason, _battle.GetBattleDuration(), stats);
    return stats;
}

void EndBattleState::SaveWin() {
    const int level = _battle.CurrentBattleLevel();
    // Works on the copy that ReportEnd returns after sending its own events, so the two level
    // entries added below reach only the attribution event.
    services::EventParams stats = ReportEnd(true, "win");
    StatisticsService::Halyard().NotifyLevelCompleted(level);
    stats.Add("level_number", std::to_string(level));
    stats.Add("level_name", std::to_string(level));
    StatisticsService::SendEvent_Attribution("progress", stats);

    services::BattlesSaveData& battles = _saves.Progress().Battles;
    // Stars, finished battle and new level are all changed before the one save at the end, so that
    // save holds the whole win.
    battles.ProcessAchieveStarsAfterWin(level, _battle.GetNewStarsCount());
    battles.FinishBattle();
    battles.UpdateBattleLevel(level);
    _maxResources.UpdateMaxFor(data::ResourceType::BattleEnergy);
    battles.Save(SaveReason::BattleWon, fmt::format("NewBattleLevel:{0}", level));
}

// Shared by defeat and leaving, which differ only in the reason sent and the save reason. Neither
// stars nor the battle level are touched.
void EndBattleState::SaveUnwon(const std::string& reason, SaveReason saveReason) {
    const int level = _battle.CurrentBattleLevel();
    ReportEnd(false, reason);
    StatisticsService::Halyard().NotifyLevelFailed(level);
    _saves.Progress().Battles.FinishBattle();
    _saves.SaveProgress(saveReason, fmt::format("BattleLevel: {0}", level));
}

// Sends the stored triggers of the last result and keeps those whose guide is still running. If
// BattleWon_5 alone started a guide, the other entries of that win are erased and BattleWon_5
// stays for a later call.
void SendResultTriggers(services::ISaveLoadService& saves) {
    services::BattlesSaveData& battles = saves.Progress().Battles;
    // With nothing stored there is nothing to send, and no save is made.
    if (battles.ResultTriggers.empty())
        return;
    // The entries stay while they are sent: a guide that one starts moves its own entry on to the step it reaches.
    const std::vector<std::string> entries = battles.ResultTriggers;
    for (const std::string& entry : entries) {
        // An entry kept from an interrupted guide is resumed first; only one that cannot be
        // resumed is sent as a new trigger.
        if (!TutorialService::ResumeFrom(entry))
            TutorialService::SendTrigger(entry);
    }
    // A guide that the result started is lost to a quit while it shows, unless its entry stays until it ends.
    std::erase_if(battles.ResultTriggers,
                  [](const std::string& entry) { return !TutorialService::IsRunningFrom(entry); });
    battles.Save(SaveReason::BattleEnded,
                 battles.ResultTriggers.empty() ? "Result closed" : "Result closed, its guide shows");
}

void BattleOutcomeState::Enter() {
    // Triggers go out before the menu state is entered, so a guide they start is already running
    // by then.
    SendResultTriggers(_saves);
    _states.Enter<EnterMenuState>();
}

} // namespace battle
