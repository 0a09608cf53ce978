/*
 * Boots the game and replaces its tables with small ones, so that the tests of a session know the
 * outcome of each level and the meaning of each card. The helpers then act as the player would,
 * through the windows, or enter a state directly to end a battle. Those that wait give up after a
 * limit instead of hanging.
 */
#include "battle/session/SessionTest.h"

#include "battle/effects/buffs/BuffsConfig.h"
#include "battle/frame/tables/LevelsConfig.h"
#include "battle/session/cards/BattleCardItem.h"
#include "battle/session/states/BattleEndStates.h"
#include "battle/session/states/MenuStates.h"
#include "data/constants/CommonConstantsConfig.h"
#include "framework/states/GameStateMachine.h"
#include "meta/collection/slots/ChampionBattleSlotCollectionService.h"
#include "playtest/driver/Battles.h"
#include "playtest/driver/Windows.h"
#include "services/progress/PlayerProgress.h"
#include "support/Tables.h"
#include "ui/tutorial/TutorialService.h"
#include "ui/tutorial/TutorialsConfig.h"

namespace tests {

using namespace battle;

namespace {

// Looks at the window on top only. The pointers belong to that window and are of no use once it
// has closed.
std::vector<BattleCardItem*> CardsOnScreen() {
    return playtest::TopWindow()->GetComponentsInChildren<BattleCardItem>();
}

} // namespace

// The order matters: the services exist after Boot, and the lessons of the first start must be
// skipped before their table is emptied and read again.
void SessionTest::SetUp() {
    Boot();
    Get<ui::TutorialService>().SkipActiveTutorials();
    FillTable(Get<ui::TutorialsConfig>(), "");
    Get<ui::TutorialService>().Init();

    // Starts from an empty collection, so champions 1, 2 and 3 are the ones owned, in slots 0, 1
    // and 2.
    Progress().Champions = {};
    for (const int id : {1, 2, 3}) {
        Progress().Champions.AddNew(id, meta::UnitRarity::Common);
        Progress().Champions.PlaceUnitInSlot(id - 1, id);
    }
    Progress().BattleSkills = {};

    FillTable(Get<WavePatternsConfig>(), "1 | 1 \n 2 | 2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2");
    // Level 1 is a single weak wave and ends in a win. Level 2 sends three waves of the crowd in
    // pattern 2, which overrun the castle.
    FillTable(Get<LevelsConfig>(), R"(
        1 | 5    | 1     | 1     | Resource:1:Gold | Resource:1:Gold | Resource:1:Gold | 0.5  | Meadow
        2 | 2    | 2,2,2 | 9,9,9 | Resource:1:Gold | Resource:1:Gold | Resource:1:Gold | 1000 | Frost
        3 | 9999 | 1,1   | 1,1   | Resource:1:Gold | Resource:1:Gold | Resource:1:Gold | 0.5  |)");
    FillTable(Get<BuffsConfig>(), R"(
        damage | AttackDamageScale | 0.15 | | 1
        reload | CooldownScale     | -0.1 | | 1)");
    // Card 12 names a buff that is missing from the table above on purpose, and 19 carries both
    // buffs as the epic card.
    FillTable(Get<BattleCardsConfig>(), R"(
        1  | AbilityCast  | CastleHeal | castle_heal   | 1 | 0 | 0
        11 | ChampionBuff | 1          | damage        | 4 | 1 | 0
        12 | ChampionBuff | 1          | no_such_buff  | 1 | 0 | 0
        19 | ChampionBuff | 1          | damage,reload | 1 | 0 | 1
        21 | ChampionBuff | 2          | damage        | 9 | 0 | 0
        22 | ChampionBuff | 2          | reload        | 9 | 0 | 0)");
    SetConstants({{"battle_cards_only_hire_champ_draws", "99:0:1"},
                  {"battle_back_button_unlock", ""},
                  {"battle_speed_button_unlock", ""},
                  {"battle_extra_reward_weights", "1:Resource:5:Gem"}});
}

void SessionTest::SetConstants(const std::map<std::string, std::string>& values) {
    // Qualified, because the member of the same name hides the free function.
    tests::SetConstants(Get<data::CommonConstantsConfig>(), values);
}

GameEntity& SessionTest::Champion(int id) {
    if (GameEntity* champion = Get<meta::ChampionBattleSlotCollectionService>().GetEntityOfUnit(id))
        return *champion;
    // Fail has to leave by an exception, since there is no champion to return a reference to.
    Fail("Champion {0} is not in the battle", id);
}

// Returns with the first choice open and the time held, unlike playtest::StartBattle, so a test
// has to pick a card before the fight goes on.
void SessionTest::StartBattle(int level) {
    playtest::StartBattle(ThePlayer, level);
    WaitFor("BattleCardsWindow");
}

void SessionTest::EndBattle(BattleResult result) {
    // Skips the fight. The two frames let the end state do its work before the test looks at the
    // result.
    Get<IGameStateMachine>().Enter<EndBattleState>(result);
    ThePlayer.RunFrames(2);
}

void SessionTest::WaitFor(const std::string& window) {
    playtest::WaitForWindow(ThePlayer, window, 20);
}

void SessionTest::WaitForMenu() {
    ThePlayer.WaitUntil([] { return dynamic_cast<MenuState*>(Get<IGameStateMachine>().ActiveState()); }, "the menu",
                        20);
}

std::vector<int> SessionTest::Offer() {
    std::vector<int> ids;
    for (const BattleCardItem* item : CardsOnScreen())
        ids.push_back(item->Data()->Id);
    return ids;
}

// Taps the card as a player does, then waits for the window to close or the next one to open.
void SessionTest::Choose(int cardId) {
    for (BattleCardItem* item : CardsOnScreen()) {
        if (item->Data()->Id == cardId) {
            ThePlayer.Tap(item->Object());
            ThePlayer.Wait(1);
            // Leaves at once, because the remaining pointers may have died with the window during
            // the wait.
            return;
        }
    }
    Fail("The card {0} is not on offer", cardId);
}

} // namespace tests
