/*
 * Starts a battle, runs its systems on the update ticks and takes it down again. Entering sets up
 * slots, window, music and statistics in turn, then hands over to the loop state, which builds one
 * feature for frame updates and one for fixed steps. The two states share no fields of their own;
 * what the first prepares lies in the injected services. The loop state holds both features, and a
 * null pointer there means that it has nothing to run.
 */
#include "battle/session/states/BattleStates.h"

#include "battle/frame/BattleFeatures.h"
#include "battle/session/BattleLifetimeAnalyzer.h"
#include "battle/session/battlefield/BattlefieldService.h"
#include "battle/session/cards/BattleCardsTutorialTracker.h"
#include "battle/session/cards/IBattleCardsGenerator.h"
#include "battle/session/cards/IBattleCardsWindowService.h"
#include "battle/session/combinations/ChampionCombinationsChecker.h"
#include "battle/session/hud/IBattleWindowService.h"
#include "battle/units/champions/ChampionFactory.h"
#include "battle/units/summons/SummonContainer.h"
#include "battle/units/turrets/TurretSlotCollectionService.h"
#include "framework/states/GameStateMachine.h"
#include "framework/systems/SystemFactory.h"
#include "framework/ticks/TickableService.h"
#include "meta/collection/slots/ChampionBattleSlotCollectionService.h"
#include "meta/progression/quests/QuestTaskTracker.h"
#include "services/analytics/HalyardHandler.h"
#include "services/analytics/MobileAnalyticsHandler.h"
#include "services/analytics/StatisticsService.h"
#include "services/audio/AudioPlayer.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"
#include "ui/input/InputBlocker.h"
#include "ui/tutorial/TutorialService.h"

namespace battle {

using services::StatisticsService;

void EnterBattleState::Enter(EnterBattleParams params) {
    // A failure that repeats one of an earlier battle is worth reporting again.
    _ticks.ClearLastError();
    _fixedTicks.ClearLastError();

    const int level = params.BattleLevel;
    SetupBattlefield(level);
    ShowWindow();
    Announce(level);
    // Has to come before ResetServices, which asks the analyzer whether this is a test battle. The
    // scripted card generator also reads the id of its test level there while it fills the pool.
    _battle.RegisterBattleStart(level, params.DebugLevel);
    ResetServices();
    RecordStart(level);
    // Comes last, so that the systems start on a battle that is already dressed, reset and saved.
    _states.Enter<BattleLoopState>();
}

void EnterBattleState::SetupBattlefield(int level) {
    _championSlots.UpdateSlots();
    _turretSlots.UpdateSlots();
    // Clicks arrive after this state has been left, so both lambdas capture the click handlers
    // themselves and not this state.
    _championSlots.SetClickAction([&clicks = _championClicks](BaseSlot& slot) { clicks.OnBattleClick(slot); });
    _turretSlots.SetClickAction([&clicks = _turretClicks](BaseSlot& slot) { clicks.OnBattleClick(slot); });
    for (const Ref<ChampionSlot>& slot : _battlefield.Current().ChampionSlots)
        slot->SetInBattleState(true);
    _battlefield.ChangeBg(level);
}

void EnterBattleState::ShowWindow() {
    _inputBlocker.AddBlocker(StartBattleBlocker);
    // This state is gone by the time the window has shown.
    _battleWindow.Show([&inputBlocker = _inputBlocker, &cardsWindow = _cardsWindow] {
        // Input opens first, then the cards. The cards window has to wait for this callback also
        // because Enter fills the card pool only after it has called ShowWindow.
        inputBlocker.RemoveBlocker(StartBattleBlocker);
        cardsWindow.Show();
    });
}

void EnterBattleState::Announce(int level) {
    services::AudioPlayer::StopAllAudios("MenuMusic", 1);
    services::AudioPlayer::Play("BattleMusic", 1);
    ui::TutorialService::SendTrigger(fmt::format("BattleStarted_{0}", level));
    StatisticsService::SendEvent("battle_started", "level", std::to_string(level));
    // The same level as in the event above, but sent as a number where that one sends text.
    StatisticsService::SendEvent("battle_started_int", "level_int", level);
    StatisticsService::SendEvent("level_start", "level_name", std::to_string(level));
    _quests.SendStartBattleTask();
}

void EnterBattleState::ResetServices() {
    _summons.Initialize();
    _cards.InitCardPool();
    // The environment of test battles has no tutorial.
    if (!_battle.IsDebugLevel())
        DiWrapper::Resolver().Get<BattleCardsTutorialTracker>().Init(_cards.CardPool());
    _combinations.Reset();
}

void EnterBattleState::RecordStart(int level) {
    services::BattlesSaveData& battles = _saves.Progress().Battles;
    // The mark is still set when the last battle never got to its end, for instance because the
    // game was closed during it. The old battle is finished first, so that the new one does not
    // start on top of it.
    if (battles.IsBattleStarted) {
        battles.FinishBattle();
        StatisticsService::MobileAnalyticsHandler().SendLevelFinish(level, "game_closed", _battle.GetBattleDuration(),
                                                                    {});
    }

    battles.StartNewBattle();
    // Saved as soon as the start is noted. If the game is closed during the battle, the next start
    // can then still find the mark.
    _saves.SaveProgress(services::SaveReason::BattleStarted, fmt::format("BattleLevel: {0}", level));
    StatisticsService::MobileAnalyticsHandler().SendLevelStart(level);
    StatisticsService::Halyard().NotifyLevelStarted(level);
}

bool BattleLoopState::IsActiveIn(const IGameStateMachine& states) {
    // The cast of a pointer gives null for a state of another type and also for no state at all,
    // so both answer false.
    return dynamic_cast<const BattleLoopState*>(states.ActiveState()) != nullptr;
}

void BattleLoopState::Enter() {
    _updateFeature = _systems.Create<BattleUpdateFeature>();
    _fixedUpdateFeature = _systems.Create<BattleFixedUpdateFeature>();

    _updateFeature->Initialize();
    _updateFeature->ActivateReactiveSystems();
    // The reactive systems of the update feature are active by now, so they are already listening
    // while this feature initializes.
    _fixedUpdateFeature->Initialize();
    _fixedUpdateFeature->ActivateReactiveSystems();
}

void BattleLoopState::OnUpdate() {
    // Null until Enter has run and again after the exit, so a tick at either time does nothing.
    if (!_updateFeature)
        return;
    _updateFeature->Execute();
    _updateFeature->Cleanup();
}

void BattleLoopState::OnFixedUpdate() {
    if (!_fixedUpdateFeature)
        return;
    _fixedUpdateFeature->Execute();
    _fixedUpdateFeature->Cleanup();
}

void BattleLoopState::ExitOnEndOfFrame() {
    // Moving the pointers out empties both fields, so from here on the update methods return at
    // once. If Enter never ran, the list holds nulls, which are dropped.
    std::vector<std::shared_ptr<Feature>> features{std::move(_updateFeature), std::move(_fixedUpdateFeature)};
    std::erase(features, nullptr);

    // Both features stop listening before any entity is marked, so that the marking itself sets
    // off no reaction in either of them.
    for (const auto& feature : features) {
        feature->DeactivateReactiveSystems();
        feature->ClearReactiveSystems();
    }
    for (GameEntity& entity : _game.GetEntities())
        entity.SetDestructed();
    // Cleanup runs only after the marking, so its systems find every entity destructed. Each
    // feature is torn down after its own cleanup.
    for (const auto& feature : features) {
        feature->Cleanup();
        feature->TearDown();
    }
}

} // namespace battle
