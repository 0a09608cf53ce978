#include "battle/frame/tables/LevelsConfig.h"
#include "meta/collection/units/UnitInfoDataService.h"
#include "services/progress/PlayerProgress.h"
#include "support/GameTest.h"

namespace tests {
namespace {

using data::ResourceType;
using engine::LogLevel;
using meta::BuildingType;
using services::PlayerProgress;
using ::testing::Contains;
using ::testing::HasSubstr;

class SavedRangeTest : public GameTest {};

/// A save edited by hand, with a number out of its range in every kind of field that has one.
constexpr const char* AbsurdProgress = R"({
    "Player": {"PlayerLevel": -1, "ArchersLevel": -2, "CastleLevel": -3},
    "Battles": {"BattleLevel": 99999},
    "Champions": {"_championsInSlots": {"0": 7, "1": 1}, "_levels": {"7": -4, "1": 2},
                  "_souls": {"7": -9, "1": 0}, "_rarities": {"7": 6, "1": 99}},
    "BattleSkills": {"_battleSkills": {"2": {"Level": -1, "Souls": -3, "Rarity": 0}}, "_skillsInSlots": {"0": 2}},
    "Turrets": {"_levels": {"3": -2}, "_turretsInSlots": {"0": 3}},
    "Resources": {"_resources": {"Gold": -999999, "Gem": -5, "BattleEnergy": -3, "Scroll": 4},
                  "_resourceMaxes": {"BattleEnergy": 40},
                  "_lastRestoreDates": {"BattleEnergy": "2027-01-04T12:00:00Z"}},
    "City": {"_buildingLevels": {"TownHall": 3, "GoldMine": 999},
             "Mine": {"LastMineTime": "2027-01-04T12:00:00Z", "LastClaimTime": "2027-01-04T12:00:00Z",
                      "AccumulatedGold": 1e308}},
    "RuneStones": {"_collection": {"1_Epic_4": {"Uid": "1_Epic_4", "FormId": 1, "Rarity": 99, "BuffIds": [4],
                                                "Quantity": -3}}}
})";

TEST_F(SavedRangeTest, AHandEditedSaveLoadsWithEachNumberBroughtIntoItsRangeAndLogged) {
    StoreProgress(AbsurdProgress);
    Boot();
    // A rarity without a row once kept every card of the champion, and so the squad, from showing.
    EXPECT_EQ(Get<meta::UnitInfoDataService>().ToUnitInfoData(meta::UnitType::Champion, 1).FramePattern, "mythic_plus");

    struct Case {
        std::string Field;
        std::function<double(const PlayerProgress&)> Read;
        double Repaired;
    };
    const PlayerProgress& progress = Progress();
    const double lastBattleLevel = Get<battle::LevelsConfig>().GetLastKey();
    const std::vector<Case> cases = {
        {"Player.PlayerLevel", [](auto& p) { return p.Player.PlayerLevel; }, 1},
        {"Player.ArchersLevel", [](auto& p) { return p.Player.ArchersLevel; }, 1},
        {"Player.CastleLevel", [](auto& p) { return p.Player.CastleLevel; }, 1},
        {"Battles.BattleLevel", [](auto& p) { return p.Battles.BattleLevel; }, lastBattleLevel},
        {"Champions._levels[7]", [](auto& p) { return p.Champions.Levels().at(7); }, 1},
        {"Champions._souls[7]", [](auto& p) { return p.Champions.Souls().at(7); }, 0},
        {"Champions._rarities[1]", [](auto& p) { return static_cast<int>(p.Champions.Rarities().at(1)); }, 13},
        {"BattleSkills._battleSkills[2].Level", [](auto& p) { return p.BattleSkills.BattleSkills().at(2).Level; }, 1},
        {"BattleSkills._battleSkills[2].Souls", [](auto& p) { return p.BattleSkills.BattleSkills().at(2).Souls; }, 0},
        {"BattleSkills._battleSkills[2].Rarity",
         [](auto& p) { return static_cast<int>(p.BattleSkills.BattleSkills().at(2).Rarity); }, 1},
        {"Turrets._levels[3]", [](auto& p) { return p.Turrets.Levels().at(3); }, 1},
        {"Resources._resources[Gold]", [](auto& p) { return p.Resources.GetAmount(ResourceType::Gold); }, 0},
        {"Resources._resources[Gem]", [](auto& p) { return p.Resources.GetAmount(ResourceType::Gem); }, 0},
        {"Resources._resources[BattleEnergy]",
         [](auto& p) { return p.Resources.GetAmount(ResourceType::BattleEnergy); }, 0},
        {"City._buildingLevels[GoldMine]", [](auto& p) { return *p.City.TryGetBuildingLevel(BuildingType::GoldMine); },
         16},
        {"RuneStones._collection[1_Epic_4].Rarity",
         [](auto& p) { return static_cast<int>(p.RuneStones.Collection().at("1_Epic_4").Rarity); }, 7},
        {"RuneStones._collection[1_Epic_4].Quantity",
         [](auto& p) { return p.RuneStones.Collection().at("1_Epic_4").Quantity; }, 1},
    };
    const std::vector<std::string> warnings = Logs.Messages(LogLevel::Warning);
    for (const Case& test : cases) {
        EXPECT_EQ(test.Read(progress), test.Repaired) << test.Field;
        EXPECT_THAT(warnings, Contains(HasSubstr("] " + test.Field + " was "))) << test.Field;
    }

    // A full level-16 mine holds 480 minutes of 5.3125 gold; the menu has dug for a moment since.
    EXPECT_NEAR(progress.City.Mine->AccumulatedGold, 2550, 5);
    EXPECT_THAT(warnings,
                Contains(HasSubstr("City.Mine.AccumulatedGold was 3.4028235e+38, out of its range, and is now 2550")));
    // Numbers in range are left alone and unlogged.
    EXPECT_EQ(progress.Resources.GetAmount(ResourceType::Scroll), 4);
    EXPECT_EQ(progress.Champions.Levels().at(1), 2);
    EXPECT_THAT(warnings, ::testing::Not(Contains(HasSubstr("Champions._levels[1]"))));
}

TEST_F(SavedRangeTest, ANormalSaveIsLeftAsItWas) {
    Boot();
    ThePlayer.Wait(30);
    Restart();
    EXPECT_THAT(Logs.Messages(LogLevel::Warning), ::testing::Not(Contains(HasSubstr("out of its range"))));
}

} // namespace
} // namespace tests
