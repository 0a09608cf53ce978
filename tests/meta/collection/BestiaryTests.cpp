/*
 * Plays through the enemy library as a player would, by taps and waits, on a prepared save. Each
 * test starts at the main window; one follows the order of the cells and a reward from claim to
 * collection, the other opens the info page of every configured monster directly.
 */
#include "battle/frame/tables/MonstersConfig.h"
#include "meta/collection/bestiary/EnemyInfoWindow.h"
#include "meta/collection/bestiary/EnemyLibraryWindow.h"
#include "playtest/driver/Saves.h"
#include "playtest/driver/Windows.h"
#include "services/progress/PlayerProgress.h"
#include "support/GameTest.h"

namespace tests {
namespace {

using namespace meta;
using playtest::Player;

class BestiaryTest : public GameTest {
protected:
    BestiaryTest() {
        // The save must be stored before Boot(), which starts the game on it.
        StoreProgress(playtest::PreparedSave("mid-game", R"({"Battles": {"_defeatedEnemies": null}})"));
        Boot();
        playtest::ReachMainWindow(ThePlayer);
    }

    // The cells are searched for anew on each call, so an index is always taken from the window as
    // it is now.
    static EnemyLibraryItem& Cell(size_t index) {
        return Player::Find("EnemyLibraryItem").at(index)->RequireComponent<EnemyLibraryItem>();
    }
    void Until(const std::string& window) { playtest::WaitForWindow(ThePlayer, window, 10); }
};

TEST_F(BestiaryTest, TheLatestFindComesFirstAndLosesItsBadgeWithItsReward) {
    constexpr int Retired = 9999;
    // The id 9999 stands for a monster no longer in the tables: it stays in the progress but gets
    // no cell, so adding 2, 9999, 5 shows 5, 2 and then 1.
    for (const int id : {2, Retired, 5})
        Progress().Battles.AddDefeatedEnemy(id, 1);
    Get<IEnemyLibraryService>().Show();
    Until("EnemyLibraryWindow");
    EXPECT_EQ((std::vector{Cell(0).EnemyId(), Cell(1).EnemyId(), Cell(2).EnemyId()}), (std::vector{5, 2, 1}));

    ThePlayer.Tap(Cell(2).Object());
    ThePlayer.Wait(0.3f);
    EXPECT_TRUE(Player::Sees("Defeat this monster"));

    ThePlayer.Tap(Cell(0).Object());
    ThePlayer.Tap("ClaimButton");
    ThePlayer.Tap("Collect");
    ThePlayer.Tap("EnemyInfoWindow/CloseButton");
    Until("EnemyLibraryWindow");
    EXPECT_EQ(Cell(0).State(), EnemyLibraryItemState::Discovered);
    // Claiming for enemy 5 must leave the reward of enemy 2 waiting.
    EXPECT_EQ(Cell(1).State(), EnemyLibraryItemState::HasReward);
}

TEST_F(BestiaryTest, EveryMonsterHasAPage) {
    for (const auto& [id, monster] : Get<battle::MonstersConfig>().Data()) {
        Get<IEnemyInfoService>().Show(id);
        Until("EnemyInfoWindow");
        EXPECT_FALSE(Player::Sees("#enemy")) << monster.Name;
        EXPECT_TRUE(Player::Find("ClaimButton").empty());
    }
}

} // namespace
} // namespace tests
