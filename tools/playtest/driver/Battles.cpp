/*
 * Starts battles, plays them by choosing cards and reports how they went. StartBattle waits for
 * the menu, loads the battle environment and enters the battle state; PlayBattle then loops until
 * that state is left, following tutorials first and otherwise tapping the card that BestCard ranks
 * highest. The report comes from the BattleLifetimeAnalyzer once the loop is over. ApplyCard and
 * RunTestLevel go round the cards window and speak to the battle's own services. Progress is
 * judged by the active game state, not by the windows on the screen.
 */
#include "playtest/driver/Battles.h"

#include "app/environments/BattleEnvironments.h"
#include "battle/model/GameEntity.h"
#include "battle/session/BattleLifetimeAnalyzer.h"
#include "battle/session/cards/BattleCardItem.h"
#include "battle/session/cards/BattleCardsApplier.h"
#include "battle/session/states/BattleStates.h"
#include "battle/session/states/MenuStates.h"
#include "battle/session/testing/DebugBattleServices.h"
#include "battle/session/testing/LevelTestDebugger.h"
#include "engine/scene/Scene.h"
#include "framework/environments/GameController.h"
#include "framework/states/GameStateMachine.h"
#include "meta/collection/castle/CastleService.h"
#include "playtest/driver/Saves.h"
#include "playtest/driver/Services.h"
#include "playtest/driver/Tutorials.h"
#include "playtest/driver/Windows.h"
#include "ui/buttons/ButtonListener.h"
#include "ui/input/IInputService.h"

namespace playtest {

using namespace battle;

namespace {

constexpr float LongestBattleSeconds = 1800;

bool IsInBattle() {
    return BattleLoopState::IsActiveIn(Get<IGameStateMachine>());
}

bool IsInMenu() {
    return dynamic_cast<MenuState*>(Get<IGameStateMachine>().ActiveState()) != nullptr;
}

// The first wait fails if the menu doesn't come. The second is a courtesy of at most 10 seconds,
// and its outcome is ignored.
void WaitForMenu(Player& player) {
    player.WaitUntil([] { return GameController::IsEnvironmentReady(EEnvironmentType::Main) && IsInMenu(); },
                     "the menu");
    // Like a player, it lets the menu finish celebrating the last win.
    player.TryWaitUntil([] { return TopWindow() && Get<ui::IInputService>().IsInputActionAllowedFor(*TopWindow()); },
                        10);
}

/// More champions come first, then the way to their epic cards. Healing is worth it only when the wall is crumbling.
int Appeal(const BattleCardData& card) {
    if (card.IsCastleHeal()) {
        const auto& castle = Get<meta::CastleService>();
        // Below half health, healing beats everything else; from half upwards it ranks under every
        // other card. With 49 of 100 the test is 98 < 100 and gives 6, with 50 it is 100 < 100 and
        // gives 0.
        return castle.CurrentHp() * 2 < castle.MaxHp() ? 6 : 0;
    }
    if (card.IsEpicCard)
        return 5;
    if (card.CardType == BattleCardType::HireChampion)
        return 4;
    if (card.IsEvolveCard)
        return 3;
    return card.CardType == BattleCardType::ChampionBuff ? 2 : 1;
}

bool TakesTaps(const SceneObject& object) {
    return object.RequireComponent<ui::ButtonListener>().IsInputAvailable();
}

} // namespace

std::string BattleReport::ToString() const {
    return fmt::format("battle: level {0}, result {1}, stars {2}, duration {3} s, castle {4}/{5}, cards {6}", Level,
                       Result, Stars, Seconds, CastleHp, CastleMaxHp, CardsChosen);
}

// Null when another window is on top or no card takes taps yet, as PlayBattle expects: it then
// just glances again a moment later.
BattleCardItem* BestCard() {
    if (TopWindowName() != "BattleCardsWindow")
        return nullptr;

    BattleCardItem* best = nullptr;
    // Only a strictly higher appeal replaces the choice, so the first of equal cards is taken.
    for (BattleCardItem* item : TopWindow()->GetComponentsInChildren<BattleCardItem>())
        if (TakesTaps(item->Object()) && (!best || Appeal(*item->Data()) > Appeal(*best->Data())))
            best = item;
    return best;
}

void StartBattle(Player& player, int level) {
    WaitForMenu(player);
    // The loading is started here and not awaited; the wait below is what holds back the next
    // step. Entering the battle state needs the services of that environment.
    Forget(app::TdBattleEnvironmentSwitcher::LoadReleaseModule());
    player.WaitUntil([] { return GameController::IsEnvironmentReady(EEnvironmentType::BattleRelease); },
                     "the battle's services");
    Get<IGameStateMachine>().Enter<EnterBattleState>(ToEnterBattleParams(level));
    player.WaitUntil(IsInBattle, "the battle", 10);
}

// Returns nothing if maxCards is reached while the battle goes on, and otherwise a report. Without
// a limit the comparison with the count is never true, because an empty optional equals no number.
std::optional<BattleReport> PlayBattle(Player& player, std::optional<int> maxCards) {
    constexpr float GlanceSeconds = 0.3f;
    constexpr float ChoiceSeconds = 0.8f;

    player.WaitUntil(IsInBattle, "a battle", 10);
    // Measured in unscaled time, so a battle that pauses or changes the game's speed can't put off
    // the limit.
    const double deadline = Time::UnscaledElapsed() + LongestBattleSeconds;
    int cardsChosen = 0;
    while (IsInBattle()) {
        if (Time::UnscaledElapsed() > deadline)
            Fail("The battle is not over after {0} s; the top window is '{1}'", LongestBattleSeconds, TopWindowName());

        // The tutorial has the first say. After a step the loop starts over without a glance,
        // since the top window may have changed or the battle may have ended.
        if (TryFollowTutorialStep(player))
            continue;
        if (TopWindowName() == "UnlockEpicCardWindow") {
            player.Tap("UnlockEpicCardWindow/OkButton");
        } else if (BattleCardItem* card = BestCard()) {
            player.Tap(card->Object());
            if (++cardsChosen == maxCards) {
                // Gives the last choice time to take effect before the caller goes on.
                player.Wait(ChoiceSeconds);
                return std::nullopt;
            }
        }
        // Paces the loop, yet wakes at once when the battle ends.
        player.TryWaitUntil([] { return !IsInBattle(); }, GlanceSeconds);
    }

    const auto& record = Get<BattleLifetimeAnalyzer>();
    return BattleReport{.Result = record.BattleResult,
                        .Level = record.CurrentBattleLevel(),
                        .Stars = record.BattleResult == BattleResult::Win ? record.GetNewStarsCount() : 0,
                        .Seconds = record.GetBattleDuration(),
                        .CastleHp = std::max(record.CastleCurrentHp, 0),
                        .CastleMaxHp = record.CastleMaxHp,
                        .CardsChosen = cardsChosen};
}

void PlayBattleAndReturn(Player& player, int level) {
    StartBattle(player, level);
    // The report is dropped, so a lost battle returns to the main window just as a won one does.
    PlayBattle(player);
    WaitForWindow(player, "BattleResultWindow");
    player.Tap("ContinueButton");
    WaitForMenu(player);
    ReachMainWindow(player);
}

void ApplyCard(int cardId) {
    constexpr int SkillCardsBase = -1000;

    if (!IsInBattle())
        Fail("Cards can only be applied in a battle");
    auto& applier = Get<BattleCardsApplier>();
    // Ids below -1000 cast a skill and other negative ones hire a champion: -1003 gives -1000 +
    // 1003 = skill 3, and -7 hires champion 7. Zero and above are looked up in the config of
    // cards. Exactly -1000 still counts as a hire.
    if (cardId < SkillCardsBase)
        applier.ApplyCard({.Id = cardId, .CardType = BattleCardType::AbilityCast, .IntValue = SkillCardsBase - cardId});
    else
        applier.ApplyCard(cardId < 0 ? BattleCardData::Hire(cardId, -cardId) : Get<BattleCardsConfig>()[cardId]);
}

std::string RunTestLevel(Player& player, int testId, float speed) {
    WaitForMenu(player);

    auto* debugger = Scene::FindFirst<LevelTestDebugger>();
    if (!debugger)
        Fail("The scene holds no LevelTestDebugger");
    // Started without being awaited. The waits below follow the test through the game's states
    // instead: first into the battle, then back to the menu.
    Forget(debugger->DebugLevel(testId, speed));
    player.WaitUntil(IsInBattle, "the test battle", 10);
    player.WaitUntil(IsInMenu, "the end of the test battle", LongestBattleSeconds);
    // Comes only after the return to the menu, when the test battle has run to its end.
    debugger->EndDebugLevel();
    return Get<TestLogDataService>().TestLogs();
}

} // namespace playtest
