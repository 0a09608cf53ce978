/*
 * Plays the city through the real game: a prepared save is patched and booted, windows are opened
 * and tapped, and the outcome is read back from the player's progress. The first tests cover
 * upgrades and locks, the next ones how the gold mine fills while the clock is moved, and the last
 * one carries building and rune bonuses into a battle. BootWith has to come first in each test,
 * because the helpers read services and progress of the booted game. Mine tests call EmptyTheMine
 * next, so that filling starts from a known moment.
 */
#include "battle/model/Feature.h"
#include "data/resources/ResourceService.h"
#include "framework/time/ITimeService.h"
#include "meta/collection/city/BuildingsUnlockService.h"
#include "meta/collection/city/GoldMiner.h"
#include "meta/collection/city/IBuildingInfoWindowService.h"
#include "meta/collection/city/IConstructionWindowService.h"
#include "meta/collection/runes/RuneStonesService.h"
#include "meta/collection/units/CharacteristicsService.h"
#include "playtest/driver/Battles.h"
#include "playtest/driver/Saves.h"
#include "playtest/driver/Windows.h"
#include "services/progress/PlayerProgress.h"
#include "support/GameTest.h"

namespace tests {
namespace {

using namespace meta;
using enum BuildingType;
using battle::GameMatcher;
using data::ResourceType;
using playtest::Player;

/// The prepared save has a town hall of level 2 and a gold mine of level 1.
class CityTest : public GameTest {
protected:
    // The patch is laid over the prepared save, so values it does not name keep their saved state.
    // It must be stored before Boot, which starts the game from it.
    void BootWith(std::string_view patch = {}) {
        StoreProgress(playtest::PreparedSave("mid-game", patch));
        Boot();
        playtest::ReachMainWindow(ThePlayer);
    }

    // A building that has not been built has no level in the progress and counts as 0 here.
    static int Level(BuildingType type) { return Progress().City.TryGetBuildingLevel(type).value_or(0); }
    static int Amount(ResourceType type) { return Get<data::ResourceService>().GetAmount(type); }
    static float Value(BuildingType type, int level) {
        return Get<CharacteristicsService>().GetCharacteristics(type, level).at(0).MainValue;
    }
    // Moves the clock and runs the mine at once, so the gold is up to date when this returns.
    // Negative seconds turn the clock back.
    static void Skip(double seconds) {
        Get<framework::ITimeService_Debug>().IncreaseUtcNowOffset(engine::TimeSpan::FromSeconds(seconds));
        Get<GoldMiner>().Simulate();
    }

    template <BuildingType Type>
    void Open() {
        Get<IBuildingInfoWindowService<Type>>().Show();
        playtest::WaitForWindow(ThePlayer, "BuildingInfoWindow", 10);
    }
    template <BuildingType Type>
    void TapAction() {
        Open<Type>();
        ThePlayer.Tap("ActionButton");
        ThePlayer.Wait(0.5f);
    }

    /// Whether some monster loses that much health, in whole points, in one frame of the running battle.
    bool SeesHitOf(float damage) {
        // They are kept too tough to kill, so that no blow is cut short and no offer of cards pauses the battle.
        constexpr float Tough = 10'000;
        const battle::Group enemies = Game().GetGroup(GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::CurrentHp));
        const auto isHit = [&] {
            for (battle::GameEntity& enemy : enemies) {
                // A damage of 12.5 is looked for as a loss of 12. Two blows in one frame add up
                // and do not match; the health is then refilled below and a later frame gets its
                // chance.
                if (Tough - enemy.CurrentHp() == std::floor(damage))
                    return true;
                enemy.ReplaceMaxHp(Tough);
                enemy.ReplaceCurrentHp(Tough);
            }
            return false;
        };
        return ThePlayer.TryWaitUntil(isHit, 20);
    }
    static battle::GameContext& Game() { return Get<battle::GameContext>(); }

    /// Starts the mine from empty, and keeps every amount it announces as full.
    void EmptyTheMine() {
        // Listening starts before the mine is emptied, so no announcement after that point is
        // missed.
        _listener.Listen(Get<GoldMiner>().OnGoldMined, [this](int gold) { Announced.push_back(gold); });
        Get<GoldMiner>().OnGoldClaimed();
    }

    std::vector<int> Announced;

private:
    // Declared after Announced and so destroyed before it, while the vector that the callback
    // writes to still exists.
    engine::Owner _listener;
};

TEST_F(CityTest, TheTownHallCapsOtherBuildings) {
    // The town hall stays at level 2 from the prepared save, and level 4 is as far as it lets the
    // mine go.
    BootWith(R"({"City": {"_buildingLevels": {"GoldMine": 4}}})");
    const int gold = Amount(ResourceType::Gold);
    TapAction<GoldMine>();
    EXPECT_TRUE(Player::Sees("Town Hall to level 3"));
    EXPECT_EQ(Level(GoldMine), 4);
    EXPECT_EQ(Amount(ResourceType::Gold), gold);

    // The town hall is raised directly in the progress, without its window. The same tap that was
    // refused before now brings the mine to level 5.
    Progress().City.UpgradeBuilding(TownHall);
    TapAction<GoldMine>();
    EXPECT_EQ(Level(GoldMine), 5);
}

// A building whose town hall is too low looks locked wherever it is offered, and says what opens it.
TEST_F(CityTest, ALockedBuildingLooksLockedAndSaysWhatOpensIt) {
    // Null takes the workshop and the forge out of the city, so both count as level 0. The town
    // hall goes down to level 1, which is enough for the workshop but not for the forge.
    BootWith(R"({"City": {"_buildingLevels": {"TownHall": 1, "GoldMine": 1, "Workshop": null, "Forge": null}}})");
    const auto isGrey = [](const char* button) {
        const auto found = Player::Find(button);
        return !found.empty() && found.front()->FindDescendant("Locked")->IsActiveInHierarchy();
    };
    Get<IConstructionWindowService>().Show();
    playtest::WaitForWindow(ThePlayer, "ConstructionWindow", 10);
    const auto cards = Player::Find("BuildItems");
    // Stops the test here if the count is off, since the cards are read by index below.
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_FALSE(cards[2]->FindDescendant("Locked")->IsActiveInHierarchy()) << "the workshop can be built";
    EXPECT_TRUE(cards[3]->FindDescendant("Locked")->IsActiveInHierarchy()) << "the forge cannot";
    EXPECT_TRUE(Player::Sees("Town Hall Lvl 2"));

    Open<Forge>();
    EXPECT_TRUE(isGrey("ActionButton"));
    EXPECT_TRUE(Player::Sees("Locked")) << "not an offer to build what opens it";
    EXPECT_FALSE(Player::Sees("Build"));
    ThePlayer.Tap("ActionButton");
    ThePlayer.Wait(0.5f);
    EXPECT_TRUE(Player::Sees("Upgrade the Town Hall to level 2 to unlock"));
    EXPECT_EQ(Level(Forge), 0);

    Progress().City.UpgradeBuilding(TownHall);
    // The window is opened again so that it is drawn for the new town hall level.
    Open<Forge>();
    EXPECT_FALSE(isGrey("ActionButton"));
    EXPECT_TRUE(Player::Sees("Build"));
}

TEST_F(CityTest, ATownHallPastTheUnlockTablesLocksNothing) {
    BootWith(R"({"City": {"_buildingLevels": {"TownHall": 50}}})");
    const auto& unlocks = Get<BuildingsUnlockService>();
    const data::PartLinearData& allowed = Get<BuildingsConfig>()[GoldMine].UnlockLevelData;
    int level = 0;
    // The call returns false for a town hall beyond its table but still writes the last allowed
    // level. Starting from 0, the next check shows that the value was really filled in.
    EXPECT_FALSE(unlocks.TryGetBuildingLevelByThLevel(GoldMine, 50, level));
    EXPECT_EQ(level, allowed.GetByLevel(allowed.GetLastKey()));
    EXPECT_FALSE(unlocks.GetUnlock(GoldMine, level - 1)->IsLocked());
    // GetUnlock is asked with the level a building has now: one below the cap the next step is
    // open, at the cap it is locked.
    EXPECT_TRUE(unlocks.GetUnlock(GoldMine, level)->IsLocked());
    EXPECT_TRUE(unlocks.GetUnlockedItemsByThLevel().empty());
}

TEST_F(CityTest, WithoutScrollsNoGoldIsSpentAndThePlayerIsTold) {
    BootWith(R"({"Resources": {"_resources": {"Scroll": 0}}})");
    const int gold = Amount(ResourceType::Gold);
    TapAction<Workshop>();
    EXPECT_EQ(playtest::TopWindowName(), "InsufficientResourceWindow");
    EXPECT_EQ(Level(Workshop), 0);
    // The price has more than one part. Gold must not be taken before the scrolls are known to be
    // enough.
    EXPECT_EQ(Amount(ResourceType::Gold), gold);
}

TEST_F(CityTest, AFinishedBuildingOffersNoUpgrade) {
    // The town hall is raised together with the mine, so that the missing button is due to the
    // mine's last level and not to a town hall that is too low.
    BootWith(R"({"City": {"_buildingLevels": {"TownHall": 8, "GoldMine": 16}}})");
    Open<GoldMine>();
    EXPECT_TRUE(Player::Sees("Max level"));
    EXPECT_TRUE(Player::Find("ActionButton").empty());
}

TEST_F(CityTest, TheMineFillsAtTheLevelInForceAndThenStops) {
    BootWith();
    EmptyTheMine();

    Skip(-3600);
    EXPECT_EQ(Progress().City.Mine.value().AccumulatedGold, 0);
    Skip(4 * 3600 + 1);
    EXPECT_TRUE(Announced.empty());
    // Skip has already booked the first four hours at the level 1 rate, so the upgrade affects
    // just the time after it.
    Progress().City.UpgradeBuilding(GoldMine);
    Skip(20 * 3600);
    Skip(3600);

    // The mine is full after eight hours: four at level 1 bring half of that level's value, and
    // four at level 2 bring half of the other. The remaining hours add nothing and announce
    // nothing more.
    EXPECT_EQ(Announced, std::vector{static_cast<int>((Value(GoldMine, 1) + Value(GoldMine, 2)) / 2)});
}

TEST_F(CityTest, AfterTheClockGoesBackTheMineGoesOnFromNowAndFillsOnlyOnce) {
    BootWith();
    EmptyTheMine();
    const auto gold = [] { return Progress().City.Mine.value().AccumulatedGold; };
    constexpr double Year = 365.0 * 24 * 3600;

    Skip(2 * 3600 + 1);
    // With the 300 gold that a full level 1 mine holds, two hours give about 75, three give 112.5
    // and eight give 300. The checks below follow these steps.
    const float twoHours = gold();
    Skip(-Year);
    // Compared exactly, because a clock that goes back must neither add gold nor take any away.
    EXPECT_EQ(gold(), twoHours);
    Skip(3600 + 1);
    EXPECT_FLOAT_EQ(gold(), 1.5f * twoHours);

    // The room left is what it was before the clock went back: a full mine holds one claim interval's gold.
    Skip(Year);
    Skip(Year);
    EXPECT_EQ(Announced.size(), 1u);
    EXPECT_FLOAT_EQ(gold(), 4 * twoHours);
    EXPECT_EQ(Announced.at(0), static_cast<int>(gold()));

    // A full mine stays full and keeps its gold.
    Skip(-Year);
    EXPECT_FLOAT_EQ(gold(), 4 * twoHours);
    EXPECT_EQ(Announced.size(), 1u);
}

TEST_F(CityTest, AMineThatWasSavedFullCanStillBeCollected) {
    // The two times lie eight hours apart, so the mine is full by time although its gold is a
    // little below the maximum.
    BootWith(R"({"City": {"Mine": {"LastClaimTime": "2027-01-01T00:00:00Z", "LastMineTime": "2027-01-01T08:00:00Z",
                                   "AccumulatedGold": 277.9}}})");
    // A level-1 mine holds at most 300 gold, and more would be repaired.
    const int gold = Amount(ResourceType::Gold);
    ThePlayer.Tap("CityButton");
    ThePlayer.Tap("CityLevel/GoldMine");
    playtest::WaitForWindow(ThePlayer, "ClaimRewardWindow", 10);
    // 277.9 gold pays out 277 whole pieces, and less than one piece may remain in the mine.
    EXPECT_EQ(Amount(ResourceType::Gold), gold + 277);
    EXPECT_LT(Progress().City.Mine.value().AccumulatedGold, 1);
}

TEST_F(CityTest, BuildingsAndRuneStonesChangeTheNumbersOfABattle) {
    constexpr int Wren = 1;
    // The other squad slots and the turrets are emptied, so fewer blows of other sizes mix with
    // those of champion 1. Its level is set to 1 to match the damage asked for below.
    BootWith(R"({"Champions": {"_championsInSlots": {"1": null, "2": null, "3": null, "4": null},
                               "_levels": {"1": 1}, "_rarities": {"1": 1}}, "Turrets": null})");
    const auto castleHealth = [] { return Game().GetGroup(GameMatcher::Castle).First()->MaxHp(); };
    const float damage = Get<CharacteristicsService>()
                             .GetCharacteristics(UnitType::Champion, Wren, 1, UnitRarity::Common)
                             .at(0)
                             .MainValue;
    playtest::StartBattle(ThePlayer, 12);
    playtest::PlayBattle(ThePlayer, 1);
    const float health = castleHealth();
    EXPECT_TRUE(SeesHitOf(damage));

    // The workshop stands at the next start; the forge is bought and upgraded after it.
    Progress().City.AddBuilding(Workshop);
    Get<IRuneStonesService>().AddRuneStone(1, RuneStoneRarity::Mythic, {1}, 1);
    Progress().RuneStones.SetToSlot(1, "1_Mythic_1");
    // The first battle is left unfinished, so its flag is cleared before saving. The restart then
    // reads a save with no battle under way.
    Progress().Battles.IsBattleStarted = false;
    Get<services::ISaveLoadService>().SaveProgress(services::SaveReason::Util_Cheated, "");
    Restart();
    playtest::ReachMainWindow(ThePlayer);
    // The first tap builds the forge and the second raises it to level 2, which is why
    // Value(Forge, 2) is expected below.
    TapAction<Forge>();
    TapAction<Forge>();
    playtest::ReachMainWindow(ThePlayer);

    playtest::StartBattle(ThePlayer, 12);
    playtest::PlayBattle(ThePlayer, 1);
    EXPECT_EQ(castleHealth(), health + Value(Workshop, 1));
    const float runeFactor = 1 + Get<IRuneStonesService>().GetBattleBuffs().at(0).Value;
    // The forge adds to the damage before the rune multiplies it. With 100 damage, 20 from the
    // forge and a buff of 0.1 that makes 132; adding the forge last would make 130.
    EXPECT_TRUE(SeesHitOf((damage + Value(Forge, 2)) * runeFactor));
}

} // namespace
} // namespace tests
