/*
 * Boots the whole game on saves with numbers, dates, keys or members that it can't hold, and
 * checks that each ends as a usable value, is told of in the log and leaves the rest of the
 * progress alone. A test stores a JSON text, boots, and then compares the live progress and the
 * warnings with a table of cases. Tests that go through several saves clear the log and relaunch
 * between them, since log and store outlive a single boot. Saves that the game wrote itself are
 * checked the other way round: they must pass without a repair.
 */
#include "battle/frame/tables/LevelsConfig.h"
#include "host/BuildPaths.h"
#include "host/services/Files.h"
#include "meta/collection/units/UnitInfoDataService.h"
#include "playtest/driver/Saves.h"
#include "services/progress/PlayerProgress.h"
#include "services/storage/ProgressParser.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

namespace tests {
namespace {

using data::ResourceType;
using engine::LogLevel;
using meta::BuildingType;
using services::PlayerProgress;
using RuneSave = services::RuneStoneSaveData::RuneSave;
using engine::DateTime;
using ::testing::Contains;
using ::testing::HasSubstr;

// The save is read and repaired during Boot, so a test has to store its text before that call.
class SavedRangeTest : public GameTest {};

/// The form and the rarity of the stack with the uid, as form * 10 + rarity, or -1 without one.
double RuneFormAndRarity(const PlayerProgress& progress, const std::string& uid) {
    const RuneSave* rune = progress.RuneStones.Collection().Find(uid);
    // Packs two fields into one number for a table that compares one: form 5 of rarity 3 gives 53,
    // form 2 of rarity 7 gives 27. A rarity left at 99 would give 119 for form 2, so an unrepaired
    // stack can't pass for a repaired one.
    return rune ? rune->FormId * 10 + static_cast<int>(rune->Rarity) : -1;
}

/// A save edited by hand, with a number out of its range in every kind of field that has one.
constexpr const char* AbsurdProgress = R"({
    "Player": {"PlayerLevel": -1, "ArchersLevel": -2, "CastleLevel": -3},
    "Battles": {"BattleLevel": 99999, "MaxEverDeathGold": -500,
                "_defeatedEnemies": {"1": {"DefeatsCount": -4, "InfoClaimCount": -1}}},
    "Settings": {"MusicVolume": 40, "SoundsVolume": -1},
    "Ads": {"BattleLostClaimedTokensCount": -50},
    "BattlePass": {"_passType": 7, "_battlePassInitialized": true, "BattlePassStartTime": "2027-01-04T00:00:00Z"},
    "Purchases": {"_totalSpendCurrency": -5},
    "Quests": {"Quests": {"4": {"Conditions": [{"Name": "WinBattles", "Value": -3}]}},
               "DailyQuestsStartsTime": "2027-01-04T12:00:00Z", "WeeklyQuestsStartsTime": "2027-01-04T12:00:00Z"},
    "Summons": {"_summonBoughtTimes": {"first": -2}},
    "DailyLots": {"_limitedLotBuys": {"gold": -1}},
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
                                                "Quantity": -3},
                                   "7_Rare_5": {"Uid": "7_Rare_5", "FormId": 9, "Rarity": 3, "BuffIds": [5],
                                                "Quantity": 2},
                                   "2_Odd_6": {"Uid": "2_Odd_6", "FormId": 2, "Rarity": 99, "BuffIds": [6],
                                               "Quantity": 1}},
                   "_filledRows": {"0": {"Slots": {"5": "7_Rare_5"}}}},
    "Core": {"Clock": {"_setBackFrom": "2027-01-05T12:00:00Z", "_latestSeen": "garbage"}}
})";

TEST_F(SavedRangeTest, AHandEditedSaveLoadsWithEachNumberBroughtIntoItsRangeAndLogged) {
    StoreProgress(AbsurdProgress);
    Boot();
    // A rarity without a row once kept every card of the champion, and so the squad, from showing.
    EXPECT_EQ(Get<meta::UnitInfoDataService>().ToUnitInfoData(meta::UnitType::Champion, 1).FramePattern, "mythic_plus");

    // One row for a field: its path as the log spells it, how to read it from the progress, and
    // its value after the repair. The value is a double so that whole numbers, volumes, enums and
    // yes-or-no checks, written as 1 or 0, fit one table.
    struct Case {
        std::string Field;
        std::function<double(const PlayerProgress&)> Read;
        double Repaired;
    };
    // A reference to the live progress and not a copy, so the check of the mine after the wait
    // further down sees what the game has done since.
    const PlayerProgress& progress = Progress();
    // Taken from the table of levels, so the expected cap follows the table when levels are added.
    const double lastBattleLevel = Get<battle::LevelsConfig>().GetLastKey();
    // Numbers go to the nearest end of their range: levels below 1 become 1, negative amounts 0, a
    // gold mine of 999 becomes 16 and a volume of 40 becomes 1. A rune stone follows its uid and
    // its slot: 1_Epic_4 gets rarity 4 back from its name, 7_Rare_5 lies in slot 5 and so becomes
    // 5_Rare_5, and 2_Odd_6, whose name gives no rarity, goes from 99 to the nearest, 7, and is
    // renamed 2_Mythic_6. A stack of -3 stones becomes a stack of 1.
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
        // A rune stone's uid names its form and rarity: a repair takes them from it where they are in range, else the
        // nearest, and the uid follows.
        {"RuneStones._collection[1_Epic_4].Rarity",
         [](auto& p) { return static_cast<int>(p.RuneStones.Collection().at("1_Epic_4").Rarity); }, 4},
        {"RuneStones._collection[7_Rare_5].FormId", [](auto& p) { return RuneFormAndRarity(p, "5_Rare_5"); }, 53},
        {"RuneStones._collection[7_Rare_5].Uid",
         [](auto& p) { return p.RuneStones.FirstSlotsRow().Slots.GetOr(5) == "5_Rare_5" ? 1 : 0; }, 1},
        {"RuneStones._collection[2_Odd_6].Rarity", [](auto& p) { return RuneFormAndRarity(p, "2_Mythic_6"); }, 27},
        {"Settings.MusicVolume", [](auto& p) { return p.Settings.MusicVolume; }, 1},
        {"Settings.SoundsVolume", [](auto& p) { return p.Settings.SoundsVolume; }, 0},
        // A fast raid's gold of none is worked out again from the levels won.
        {"Battles.MaxEverDeathGold", [](auto& p) { return p.Battles.MaxEverDeathGold < 0; }, 0},
        {"Battles._defeatedEnemies[1].DefeatsCount",
         [](auto& p) { return p.Battles.DefeatedEnemies().at(1).DefeatsCount; }, 0},
        {"Battles._defeatedEnemies[1].InfoClaimCount",
         [](auto& p) { return p.Battles.DefeatedEnemies().at(1).InfoClaimCount; }, 0},
        {"Ads.BattleLostClaimedTokensCount", [](auto& p) { return p.Ads.BattleLostClaimedTokensCount; }, 0},
        {"BattlePass._passType", [](auto& p) { return static_cast<int>(p.BattlePass.PassType()); }, 2},
        {"Purchases._totalSpendCurrency", [](auto& p) { return p.Purchases.TotalSpendCurrency(); }, 0},
        {"Quests.Quests[4].Conditions[0].Value", [](auto& p) { return p.Quests.Quests.at(4).Conditions.at(0).Value; },
         0},
        {"Summons._summonBoughtTimes[first]", [](auto& p) { return p.Summons.GetBoughtTimes("first"); }, 0},
        {"DailyLots._limitedLotBuys[gold]", [](auto& p) { return p.DailyLots.LimitedLotBuys().GetOr("gold"); }, 0},
        {"RuneStones._collection[1_Epic_4].Quantity",
         [](auto& p) { return p.RuneStones.Collection().at("1_Epic_4").Quantity; }, 1},
        // The kept time is bookkeeping, and one that can't be read is read as none, with nothing kept of it.
        {"Core.Clock",
         [](auto& p) { return engine::ToJsonText(p.Core.Clock).find("2027-01-05") == std::string::npos ? 1 : 0; }, 1},
    };
    // Copied here, so the checks below are about the boot alone and not about what the game logs
    // while it plays on.
    const std::vector<std::string> warnings = Logs.Messages(LogLevel::Warning);
    for (const Case& test : cases) {
        EXPECT_EQ(test.Read(progress), test.Repaired) << test.Field;
        // The bracket before the path and the word after it pin the whole name, so a warning about
        // a longer path that merely contains this one doesn't count.
        EXPECT_THAT(warnings, Contains(HasSubstr("] " + test.Field + " was "))) << test.Field;
    }

    // A full level-16 mine holds 480 minutes of 5.3125 gold, and a repaired one is full: it digs no further.
    EXPECT_THAT(warnings,
                Contains(HasSubstr("City.Mine.AccumulatedGold was 1e308, out of its range, and is now 2550")));
    // The claim time is a readable date in the past, and yet it is told of too: it is brought in
    // line together with the gold.
    EXPECT_THAT(warnings, Contains(HasSubstr("City.Mine.LastClaimTime was 2027-01-04T12:00:00")));
    ThePlayer.Wait(120);
    EXPECT_FLOAT_EQ(progress.City.Mine->AccumulatedGold, 2550);
    // Numbers in range are left alone and unlogged.
    EXPECT_EQ(progress.Resources.GetAmount(ResourceType::Scroll), 4);
    EXPECT_EQ(progress.Champions.Levels().at(1), 2);
    EXPECT_THAT(warnings, ::testing::Not(Contains(HasSubstr("Champions._levels[1]"))));

    // What the repair left is a state of the game's own, and the next start finds nothing to repair.
    Get<services::ISaveLoadService>().SaveProgress(services::SaveReason::GoldMined, "repaired");
    // A requested save is written on a later frame, so the game has to run on for a moment before
    // it is relaunched.
    ThePlayer.Wait(1);
    // Without this the warnings of the first start would still be in the log and fail the check
    // after the second.
    Logs.Clear();
    Relaunch();
    // Nine hours are longer than the 480 minutes that fill the mine, so the start has to work out
    // the gold dug while away, stop at the full amount, and not take that amount for one out of
    // range.
    SleepHours(9);
    Boot();
    EXPECT_THAT(Logs.Messages(LogLevel::Warning), ::testing::Not(Contains(HasSubstr("out of its range"))));
    // The margin, up to 2552.55, leaves room for the rounding of a float.
    EXPECT_LE(Progress().City.Mine->AccumulatedGold, 2550 * 1.001);
}

TEST_F(SavedRangeTest, TheGamesOwnSavesAreLeftAsTheyWere) {
    Boot();
    ThePlayer.Wait(30);
    // The first pass uses the save of a game that has just begun, written by the game itself and
    // read again.
    Restart();
    EXPECT_THAT(Logs.Messages(LogLevel::Warning), ::testing::Not(Contains(HasSubstr("out of its range"))));

    // Saves that the game wrote itself, up to a campaign won to its end, and the documents that pin the format.
    const std::filesystem::path source = host::SourceFolder;
    // The name beside each text serves the failure messages alone.
    const std::vector<std::pair<std::string, std::string>> saves = {
        {"mid-game", playtest::PreparedSave("mid-game")},
        {"finished", playtest::PreparedSave("finished")},
        {"MidGameProgress", host::ReadFileIfExists(source / "tests/services/progress/MidGameProgress.json").value()},
        {"NewProgress", host::ReadFileIfExists(source / "tests/services/progress/NewProgress.json").value()},
    };
    // Nor does their reading leave anything out, so that no other copy is ever taken for more than them.
    const auto lost = [](const std::string& text) {
        // Judge wants a place for the progress it reads. The test has no use for it and looks just
        // at the members reported as lost.
        std::unique_ptr<PlayerProgress> progress;
        return Get<services::ProgressParser>().Judge(text, progress).Lost;
    };
    for (const auto& [name, save] : saves) {
        Logs.Clear();
        Relaunch();
        // Stored between the relaunch and the boot: before the relaunch the running game could
        // still write its own progress over it, and after the boot it would come too late to be
        // read.
        StoreProgress(save);
        Boot();
        // Repairs and exceptions may also turn up once the game is running, so it plays on a
        // little before the log is checked.
        ThePlayer.Wait(5);
        EXPECT_THAT(Logs.Messages(LogLevel::Warning), ::testing::Not(Contains(HasSubstr("out of its range")))) << name;
        EXPECT_THAT(Logs.Messages(LogLevel::Exception), ::testing::IsEmpty()) << name;
        EXPECT_THAT(lost(save), ::testing::IsEmpty()) << name;
        // The text made from the progress now in memory has to read back in full as well, so that
        // a save doesn't lose a member on its way through the game.
        EXPECT_THAT(lost(engine::ToJsonText(Progress())), ::testing::IsEmpty()) << name << ", as saved again";
    }
}

TEST_F(SavedRangeTest, ANumberBeyondThirtyTwoBitsIsBroughtIntoItsRangeWithOneWarningAndTheRestIsKept) {
    // In the store and in its spare alike, as a player who edits one file by hand edits the other.
    StoreProgress(playtest::PreparedSave("mid-game", R"({
        "Resources": {"_resources": {"Gold": 3000000000, "Gem": -3000000000, "Scroll": 1e20,
                                     "RerollCube": 18446744073709551615, "BattlePassPoint": 2.5}},
        "Battles": {"_uncompletedStarsCountOnLevels": {"3000000000": 3}},
        "Player": {"CastleLevel": 99999999999},
        "Quests": {"Quests": {"4": {"Conditions": [{"Name": "WinBattles", "Value": -3000000000}]}}},
        "RuneStones": {"_collection": {"1_Epic_4": {"Uid": "1_Epic_4", "FormId": 1, "Rarity": 4, "BuffIds": [4],
                                                    "Quantity": 10000000000}}}})"));
    Boot();
    // A new progress starts at battle level 1, so a higher level shows that the prepared save was
    // kept and not given up for a new one.
    EXPECT_GT(Progress().Battles.BattleLevel, 1) << "the rest of the progress is kept";

    // Besides the repaired value, a row holds the number as the save wrote it, since the warning
    // has to quote that and not what the number became when it was read.
    struct Case {
        std::string Field;
        /// As the save holds it.
        std::string Stored;
        std::function<double(const PlayerProgress&)> Read;
        double Repaired;
    };
    // The largest int is 2147483647, and 3000000000 has to stop there. Cut to 32 bits it would
    // turn into -1294967296, which a later repair would raise to 0, and the player's gold would be
    // gone. Large fractions such as 1e20 and the largest unsigned 64-bit number stop at the same
    // place, -3000000000 goes to 0, and 2.5 is rounded to 3.
    const std::vector<Case> cases = {
        {"Resources._resources[Gold]", "3000000000", [](auto& p) { return p.Resources.GetAmount(ResourceType::Gold); },
         std::numeric_limits<int>::max()},
        {"Resources._resources[Scroll]", "1e+20", [](auto& p) { return p.Resources.GetAmount(ResourceType::Scroll); },
         std::numeric_limits<int>::max()},
        {"Resources._resources[RerollCube]", "18446744073709551615",
         [](auto& p) { return p.Resources.GetAmount(ResourceType::RerollCube); }, std::numeric_limits<int>::max()},
        {"Resources._resources[Gem]", "-3000000000", [](auto& p) { return p.Resources.GetAmount(ResourceType::Gem); },
         0},
        {"Player.CastleLevel", "99999999999", [](auto& p) { return p.Player.CastleLevel; }, 1},
        {"Resources._resources[BattlePassPoint]", "2.5",
         [](auto& p) { return p.Resources.GetAmount(ResourceType::BattlePassPoint); }, 3},
        {"Quests.Quests[4].Conditions[0].Value", "-3000000000",
         [](auto& p) { return p.Quests.Quests.at(4).Conditions.at(0).Value; }, 0},
        {"RuneStones._collection[1_Epic_4].Quantity", "10000000000",
         [](auto& p) { return p.RuneStones.Collection().at("1_Epic_4").Quantity; }, std::numeric_limits<int>::max()},
    };
    const std::vector<std::string> warnings = Logs.Messages(LogLevel::Warning);
    for (const Case& test : cases) {
        // The row for the castle gives just the lowest level, as its highest depends on the game's
        // tables, so the level is asked to be at least that.
        if (test.Field != "Player.CastleLevel")
            EXPECT_EQ(test.Read(Progress()), test.Repaired) << test.Field;
        else
            EXPECT_GE(test.Read(Progress()), test.Repaired) << test.Field;
        // The stored text is part of the line looked for, so a warning that quotes an already
        // shortened number doesn't match.
        const std::string line = fmt::format("] {0} was {1}, out of its range", test.Field, test.Stored);
        EXPECT_THAT(warnings, Contains(HasSubstr(line)).Times(1)) << test.Field;
        // Counts the warnings about the field whatever they quote. Together with the check above,
        // this rules out that the reading tells of the stored number and the repair then tells of
        // the field a second time.
        EXPECT_THAT(warnings, Contains(HasSubstr("] " + test.Field + " was ")).Times(1)) << test.Field;
    }
    // The repair of a condition in a list tells it by the place that the reading gave it, so it is told once.
    EXPECT_THAT(warnings, Contains(HasSubstr("] Quests.Quests[4].")).Times(1));
    // A key beyond them names nothing: its entry alone is left out.
    EXPECT_THAT(warnings,
                Contains(HasSubstr("] Battles._uncompletedStarsCountOnLevels[3000000000] was out of range for "
                                   "a key")));
    // Had the key been brought down to the largest int like a value, its 3 stars would now stand
    // at that level.
    EXPECT_EQ(Progress().Battles.GetAchievedStarsCount(std::numeric_limits<int>::max()), 0);
}

TEST_F(SavedRangeTest, EachKindOfValueBringsWhatItCannotHoldIntoRangeWithOneWarningAsStored) {
    // Numbers that no whole number, no fraction and no double holds, dates in forms that the standard allows or
    // beyond the calendar, and a key beyond any: the reader of each kind has one rule for all of its fields.
    const std::string digits401 = "1" + std::string(400, '0');
    // Written out whole, as a merge into a prepared save would read each number and write it again in its own form.
    StoreProgress(fmt::format(R"({{
        "Player": {{"CastleLevel": 2}},
        "Resources": {{"_resources": {{"Gold": 1e400, "Gem": {0}, "Scroll": "99999999999999999999",
                                     "RerollCube": "5000", "BattlePassPoint": 18446744073709551616,
                                     "X2VictoryAttempt": -1e400}}}},
        "Settings": {{"MusicVolume": 1e400, "SoundsVolume": -1e300}},
        "Battles": {{"_uncompletedStarsCountOnLevels": {{"18446744073709551617": 3}}}},
        "Purchases": {{"_boughtDates": {{"leap": "2026-12-31T23:59:60Z", "lower": "2027-01-04t12:00:00z"}}}},
        "City": {{"_buildingLevels": {{"GoldMine": 1}},
                 "Mine": {{"LastMineTime": "10000-01-01T00:00:00Z", "LastClaimTime": "2026-01-01T00:00:00Z",
                          "AccumulatedGold": 1e300}}}}}})",
                              digits401));
    Boot();
    ThePlayer.Wait(1);
    // This value is in range and lies beside the damaged ones, so it shows that the save itself
    // was read.
    EXPECT_EQ(Progress().Player.CastleLevel, 2) << "the rest of the progress is kept";

    struct Case {
        std::string Field;
        /// As the save holds it, or none where the value is read as it stands.
        std::optional<std::string> Stored;
        std::function<double(const PlayerProgress&)> Read;
        double Repaired;
    };
    constexpr double Most = std::numeric_limits<int>::max();
    // Makes a reader for one resource, so the rows need no lambda of their own. The type is
    // captured by value because the reader is called long after this call has returned.
    const auto amount = [](ResourceType type) {
        return [type](const PlayerProgress& p) { return p.Resources.GetAmount(type); };
    };
    // A number in quotes is read as a number: "5000" is taken without a warning, and the twenty
    // nines stop at the largest int. 18446744073709551616 is one more than 64 bits hold. Among the
    // dates, the leap second 23:59:60 becomes 23:59:59 with a warning, while the lower-case t and
    // z are read without one. A mine time in the year 10000 has to end no later than the present,
    // and its gold well below what was stored.
    const std::vector<Case> cases = {
        {"Resources._resources[Gold]", "1e400", amount(ResourceType::Gold), Most},
        {"Resources._resources[Gem]", digits401, amount(ResourceType::Gem), Most},
        {"Resources._resources[Scroll]", "99999999999999999999", amount(ResourceType::Scroll), Most},
        {"Resources._resources[RerollCube]", std::nullopt, amount(ResourceType::RerollCube), 5000},
        {"Resources._resources[BattlePassPoint]", "18446744073709551616", amount(ResourceType::BattlePassPoint), Most},
        {"Resources._resources[X2VictoryAttempt]", "-1e400", amount(ResourceType::X2VictoryAttempt), 0},
        {"Settings.MusicVolume", "1e400", [](auto& p) { return p.Settings.MusicVolume; }, 1},
        {"Settings.SoundsVolume", "-1e300", [](auto& p) { return p.Settings.SoundsVolume; }, 0},
        {"Purchases._boughtDates[leap]", "2026-12-31T23:59:60Z",
         [](auto& p) {
             return p.Purchases.GetBoughtDates().at("leap") == DateTime::FromParts(2026, 12, 31, 23, 59, 59);
         },
         1},
        {"Purchases._boughtDates[lower]", std::nullopt,
         [](auto& p) { return p.Purchases.GetBoughtDates().at("lower") == DateTime::FromParts(2027, 1, 4, 12); }, 1},
        {"City.Mine.LastMineTime", "10000-01-01T00:00:00Z",
         [](auto& p) { return p.City.Mine->LastMineTime <= engine::Time::UtcNow(); }, 1},
        {"City.Mine.AccumulatedGold", "1e300", [](auto& p) { return p.City.Mine->AccumulatedGold < 1e6; }, 1},
    };
    const std::vector<std::string> warnings = Logs.Messages(LogLevel::Warning);
    for (const Case& test : cases) {
        EXPECT_EQ(test.Read(Progress()), test.Repaired) << test.Field;
        // Rows without a stored text have no quotation to look for; the count below covers them.
        if (test.Stored) {
            const std::string line = fmt::format("] {0} was {1}, out of its range", test.Field, *test.Stored);
            EXPECT_THAT(warnings, Contains(HasSubstr(line)).Times(1)) << test.Field;
        }
        // A row with a stored text has to be told exactly once, and one without it not at all. The
        // path is followed by just a space here, so a warning in other words, such as that the
        // value cannot be read, is counted too.
        EXPECT_THAT(warnings, Contains(HasSubstr("] " + test.Field + " ")).Times(test.Stored ? 1 : 0)) << test.Field;
    }
    // The key is 2 to the power of 64, plus 1. Cut to 64 bits it would read as 1 and give level 1
    // stars that were never won, so the entry has to be left out with a warning.
    EXPECT_THAT(warnings, Contains(HasSubstr("] Battles._uncompletedStarsCountOnLevels[18446744073709551617] was out "
                                             "of range for a key")));
    // The mine's own time was wrong, and its claim is told of nowhere.
    EXPECT_THAT(warnings, ::testing::Not(Contains(HasSubstr("City.Mine.LastClaimTime"))));
    EXPECT_THAT(Logs.Messages(LogLevel::Exception), ::testing::IsEmpty());
}

TEST_F(SavedRangeTest, AnOddMemberOfASoundProgressIsLeftOutWithAWarningAndTheRestIsKept) {
    // A row is one odd member, the start of the warning it must cause, and a check that the
    // progress took the member's neighbours and not the member.
    struct Case {
        std::string Member;
        /// The warning's start.
        std::string Told;
        std::function<bool(const PlayerProgress&)> IsRead;
    };
    // What can't be read takes nothing else with it. A neighbour in the same section, such as
    // StartedLevelsCount at 77, is still read, while BattleLevel itself falls to 1. When the whole
    // Player section is a text, Battles keeps its level 12. In a list the bad entry is dropped and
    // the others close up, so first, 3, second becomes first, second. A misspelt BattleLevel_ is
    // not taken for BattleLevel, which stays at 1 and not 12.
    const std::vector<Case> cases = {
        // A resource that a later version may add.
        {R"({"Resources": {"_resources": {"Moonstone": 5, "Gem": 77}}})",
         "] Resources._resources[Moonstone] cannot be read",
         [](auto& p) { return p.Resources.GetAmount(ResourceType::Gem) == 77; }},
        {R"({"Resources": {"_resources": {"Gold": "x", "Gem": 77}}})", "] Resources._resources[Gold] cannot be read",
         [](auto& p) { return p.Resources.GetAmount(ResourceType::Gem) == 77; }},
        {R"({"Battles": {"BattleLevel": [12], "StartedLevelsCount": 77}})", "] Battles.BattleLevel cannot be read",
         [](auto& p) { return p.Battles.BattleLevel == 1 && p.Battles.StartedLevelsCount == 77; }},
        // A date cut short in its time, after the letter that starts it.
        {R"({"Purchases": {"_boughtDates": {"cut": "2027-01-04T1", "whole": "2027-01-04T12:00:00Z"}}})",
         "] Purchases._boughtDates[cut] cannot be read",
         [](auto& p) {
             // Both halves are needed: the whole date shows that the map was read, and the missing
             // one that no date was made up for the cut text.
             return p.Purchases.GetBoughtDates().contains("whole") && !p.Purchases.GetBoughtDates().contains("cut");
         }},
        // The mine that this progress has built makes its record anew.
        {R"({"City": {"Mine": "deep"}})", "] City.Mine cannot be read",
         [](auto& p) { return p.City.Mine.has_value(); }},
        // A section of another shape than a record is one odd member too.
        {R"({"Player": "x"})", "] Player cannot be read", [](auto& p) { return p.Battles.BattleLevel == 12; }},
        // A member that names nothing, as when misspelt, is lost to the reading as well.
        {R"({"Battles": {"BattleLevel": null, "BattleLevel_": 12, "StartedLevelsCount": 77}})",
         "] Battles.BattleLevel_ names nothing",
         [](auto& p) { return p.Battles.BattleLevel == 1 && p.Battles.StartedLevelsCount == 77; }},
        {R"({"Tutorials": {"_completedTutorials": ["first", 3, "second"]}})",
         "] Tutorials._completedTutorials[1] cannot be read",
         [](auto& p) { return p.Tutorials.GetCompletedTutorials() == std::vector<std::string>{"first", "second"}; }},
    };
    for (const Case& test : cases) {
        Logs.Clear();
        Relaunch();
        // The odd member is laid over a full mid-game save, so there is plenty of other progress
        // that the reading could lose.
        StoreProgress(playtest::PreparedSave("mid-game", test.Member));
        Boot();
        EXPECT_TRUE(test.IsRead(Progress())) << test.Member;
        EXPECT_GT(Progress().Champions.Levels().size(), 1) << test.Member << ": the rest is kept";
        // The log was cleared for this case, so the count covers this boot alone.
        EXPECT_THAT(Logs.Messages(LogLevel::Warning), Contains(HasSubstr(test.Told)).Times(1)) << test.Member;
        EXPECT_THAT(Logs.Messages(LogLevel::Exception), ::testing::IsEmpty()) << test.Member;
    }
}

// A copy damaged over thousands of members is told in a few lines, each with how many and where, naming a few.
TEST_F(SavedRangeTest, ADamageOverThousandsOfMembersIsToldInAFewLines) {
    constexpr int Many = 3000;
    nlohmann::ordered_json damage;
    for (int index = 0; index < Many; ++index) {
        // Each round adds two kinds of damage to Battles: a member that names nothing, and a star
        // count too large for an int. The keys run from 1000 to 3999 and are themselves in range,
        // so just the values are at fault there.
        damage["Battles"][fmt::format("Odd{0}", index)] = index;
        damage["Battles"]["_uncompletedStarsCountOnLevels"][std::to_string(1000 + index)] = 3000000000;
    }
    // One more unknown member in another section, so that the summary has two sections to count
    // apart: 3000 and 1 make the 3001 expected below.
    damage["Player"]["Odd"] = 1;
    StoreProgress(playtest::PreparedSave("mid-game", damage.dump()));
    Boot();
    EXPECT_EQ(Progress().Battles.BattleLevel, 12) << "the rest is kept";

    std::vector<std::string> told;
    // Other parts of the game may warn as well, so only the lines of the repair are kept for the
    // count.
    for (const std::string& warning : Logs.Messages(LogLevel::Warning)) {
        if (warning.find("[ProgressRepair]") != std::string::npos)
            told.push_back(warning);
    }
    // The message is made only when the expectation fails, with more than four lines at hand, so
    // front() isn't called on an empty list.
    EXPECT_LE(told.size(), 4) << told.front();
    // Counts the lines that hold all the given parts at once. An answer of 1 means that the total,
    // the share of each section and the example stand together in a single line, not spread over
    // several.
    const auto toldOnce = [&](const std::vector<std::string>& parts) {
        return std::ranges::count_if(told, [&](const std::string& line) {
            return std::ranges::all_of(parts,
                                       [&](const std::string& part) { return line.find(part) != std::string::npos; });
        });
    };
    // Unknown members and values out of range are summed up apart, each kind with its own total
    // and its own first example.
    EXPECT_EQ(toldOnce({"3001 members", "3000 of Battles", "1 of Player", "Battles.Odd0 names nothing"}), 1)
        << ::testing::PrintToString(told);
    EXPECT_EQ(
        toldOnce({"3000 values", "3000 of Battles", "Battles._uncompletedStarsCountOnLevels[1000] was 3000000000"}), 1)
        << ::testing::PrintToString(told);
}

TEST_F(SavedRangeTest, AMineWithDatesOutOfRangeStartsAndDigsAgain) {
    // Covers missing dates, the first and last moments of the calendar, years before and after it,
    // and one time in order while the other is not. The zones matter in the pair with offsets:
    // 23:00 on the last day of 9999 at -05:00 is 04:00 UTC on the first day of the year 10000, and
    // 01:00 on the first day of year 1 at +05:00 is 20:00 UTC on the day before it. Both look in
    // range until they are turned into UTC.
    const std::string cases[] = {
        R"({"AccumulatedGold": 100})",
        R"({"LastMineTime": "0001-01-01T00:00:00Z", "LastClaimTime": "0001-01-01T00:00:00Z", "AccumulatedGold": 10})",
        R"({"LastMineTime": "2027-01-04T11:00:00Z", "LastClaimTime": "0001-01-01T00:00:00Z", "AccumulatedGold": 10})",
        R"({"LastMineTime": "9999-12-31T23:59:59Z", "LastClaimTime": "9999-12-31T23:59:59Z", "AccumulatedGold": 10})",
        R"({"LastMineTime": "2027-01-04T11:00:00Z", "LastClaimTime": "9999-12-31T23:59:59Z", "AccumulatedGold": 10})",
        R"({"LastMineTime": "99999-01-01T00:00:00Z", "LastClaimTime": "99999-01-01T00:00:00Z", "AccumulatedGold": 10})",
        R"({"LastMineTime": "-0044-03-15T00:00:00Z", "LastClaimTime": "-0044-03-15T00:00:00Z", "AccumulatedGold": 10})",
        R"({"LastMineTime": "9999-12-31T23:00:00-05:00", "LastClaimTime": "0001-01-01T01:00:00+05:00",
            "AccumulatedGold": 10})",
        R"({"LastMineTime": "10000-01-01T00:00:00Z", "LastClaimTime": "10000-01-01T00:00:00Z", "AccumulatedGold": 10})",
    };
    // Reads the log anew at each call and takes any matcher, so one helper serves for parts,
    // endings and combinations of them.
    const auto toldTimes = [&](const auto& matcher) {
        return std::ranges::count_if(Logs.Messages(LogLevel::Warning),
                                     [&](const std::string& told) { return ::testing::Value(told, matcher); });
    };
    for (const std::string& mine : cases) {
        Logs.Clear();
        Relaunch();
        // The mine is set to level 1 in every case, so the cases differ in the mine's record
        // alone.
        StoreProgress(playtest::PreparedSave(
            "mid-game", fmt::format(R"({{"City": {{"_buildingLevels": {{"GoldMine": 1}}, "Mine": {0}}}}})", mine)));
        Boot();
        ThePlayer.Wait(1);
        // The lines below look inside the mine, so the case must not go on without one.
        ASSERT_TRUE(Progress().City.Mine) << mine;
        // Copied before the wait at the end of the case, which checks that the gold has grown from
        // here.
        const float gold = Progress().City.Mine->AccumulatedGold;
        const engine::DateTime now = engine::Time::UtcNow();
        EXPECT_LE(Progress().City.Mine->LastMineTime, now) << mine;
        EXPECT_LE(Progress().City.Mine->LastClaimTime, now) << mine;
        // Being in the past is not enough for the claim: one from year 1 has to be moved to within
        // a day of the present.
        EXPECT_GT(Progress().City.Mine->LastClaimTime, now.AddDays(-1)) << mine;
        // A time is told once at most, as the save held it, and with the value that it finally takes.
        const nlohmann::json saved = nlohmann::json::parse(mine);
        for (const std::string field : {"LastMineTime", "LastClaimTime"}) {
            const std::string told = fmt::format("] City.Mine.{0} was ", field);
            // A date within the calendar is told in the game's own form; one beyond it as the save wrote it.
            const std::string text = saved.value(field, std::string("0001-01-01T00:00:00Z"));
            const std::optional<engine::DateTime> date = engine::DateTime::ParseIso(text);
            // The pair with offsets shows why a parsed date is written again: the game's own form
            // need not be the letters that the save used.
            const std::string stored = date ? date->ToIso() : text;
            EXPECT_LE(toldTimes(HasSubstr(told)), 1) << mine << field;
            // The count of all warnings about the field has to equal the count of those in the
            // full form. As there is at most one, this says that if the time is told at all, it is
            // told with the stored value. It also holds when nothing is told.
            EXPECT_EQ(toldTimes(HasSubstr(told)),
                      toldTimes(HasSubstr(told + stored + ", out of its range, and is now ")))
                << mine << field;
            // Such an ending is the last tick of a second, what a date cut down to the end of the
            // calendar looks like. That would be a value from halfway through the reading, not the
            // one the save held.
            EXPECT_EQ(toldTimes(::testing::AllOf(HasSubstr(told), HasSubstr(".9999999Z"))), 0) << mine << field;
        }
        const std::string claimTold = "] City.Mine.LastClaimTime was ";
        // The warning has to end with the claim time that the progress holds now, so no later step
        // may move the time again without the log showing it.
        EXPECT_EQ(toldTimes(HasSubstr(claimTold)),
                  toldTimes(::testing::AllOf(HasSubstr(claimTold),
                                             ::testing::EndsWith(Progress().City.Mine->LastClaimTime.ToIso()))))
            << mine;
        // The comparisons above would also pass with no warning at all, so this case asks outright
        // for one about each time.
        if (mine.starts_with(R"({"LastMineTime": "10000)")) {
            EXPECT_EQ(toldTimes(HasSubstr("] City.Mine.LastMineTime was 10000-01-01T00:00:00Z")), 1);
            EXPECT_EQ(toldTimes(HasSubstr("] City.Mine.LastClaimTime was 10000-01-01T00:00:00Z")), 1);
        }
        ThePlayer.Wait(60);
        // Dates in range are not enough: a mine whose times were repaired badly could stand still,
        // so its gold has to rise.
        EXPECT_GT(Progress().City.Mine->AccumulatedGold, gold) << mine << ": the mine digs again";
        EXPECT_THAT(Logs.Messages(LogLevel::Exception), ::testing::IsEmpty()) << mine;
    }
}

TEST_F(SavedRangeTest, RuneStonesRepairedInTwoSlotsKeepAStackEachOfTheirSlotsForm) {
    // The stack in slot 3 has form 7 and must take form 3. The one in slot 5 has the right form
    // but a rarity of 99, and gets Epic back from its uid. Both carry the same buff and end with
    // the same rarity, so the form alone keeps them apart.
    StoreProgress(R"({"RuneStones": {
        "_collection": {"7_Epic_4": {"Uid": "7_Epic_4", "FormId": 7, "Rarity": 4, "BuffIds": [4], "Quantity": 1},
                        "5_Epic_4": {"Uid": "5_Epic_4", "FormId": 5, "Rarity": 99, "BuffIds": [4], "Quantity": 2}},
        "_filledRows": {"0": {"Slots": {"3": "7_Epic_4", "5": "5_Epic_4"}}}}})");
    Boot();
    const services::RuneStoneSaveData& runes = Progress().RuneStones;
    for (const int form : {3, 5}) {
        // Looks the stack up through its slot, so the slot must have followed the stack to its new
        // uid.
        const RuneSave* slotted = runes.TryGetRuneInSlot(form);
        ASSERT_TRUE(slotted) << form;
        EXPECT_EQ(slotted->FormId, form);
        EXPECT_EQ(slotted->Rarity, meta::RuneStoneRarity::Epic);
        EXPECT_EQ(slotted->Uid, fmt::format("{0}_Epic_4", form));
    }
    // The quantities stay 1 and 2. Had the two stacks been given the same uid, they could not both
    // be found here with their own counts.
    EXPECT_EQ(runes.Collection().at("3_Epic_4").Quantity, 1);
    EXPECT_EQ(runes.Collection().at("5_Epic_4").Quantity, 2);
}

TEST_F(SavedRangeTest, OneStackFiledInTwoSlotsKeepsTheSlotOfItsFormAndTheOtherIsCleared) {
    // Form 7 fits neither slot, and a stack can have just one form. It takes that of slot 3 and
    // becomes 3_Epic_4, which leaves nothing that could lie in slot 5.
    StoreProgress(R"({"RuneStones": {
        "_collection": {"7_Epic_4": {"Uid": "7_Epic_4", "FormId": 7, "Rarity": 4, "BuffIds": [4], "Quantity": 2}},
        "_filledRows": {"0": {"Slots": {"3": "7_Epic_4", "5": "7_Epic_4"}}}}})");
    Boot();
    const services::RuneStoneSaveData& runes = Progress().RuneStones;
    // The next line looks inside the stack, so the test stops here if the slot is empty.
    ASSERT_TRUE(runes.TryGetRuneInSlot(3));
    EXPECT_EQ(runes.TryGetRuneInSlot(3)->Uid, "3_Epic_4");
    EXPECT_FALSE(runes.TryGetRuneInSlot(5));
    // The lookup above would give nothing for a slot that names a missing stack as well, so this
    // checks that the entry itself is gone.
    EXPECT_FALSE(runes.FirstSlotsRow().Slots.contains(5));
    EXPECT_THAT(Logs.Messages(LogLevel::Warning),
                Contains(HasSubstr("] RuneStones._filledRows[0].Slots[5] was 7_Epic_4, out of its range, and is now "
                                   "empty")));
}

} // namespace
} // namespace tests
