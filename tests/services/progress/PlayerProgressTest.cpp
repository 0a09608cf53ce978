/*
 * Pins how a player's progress is read from JSON, repaired and written again, and how its sections
 * count stars, souls, defeats and sessions. Tests that begin with a text go through Read, which
 * repairs the progress right after deserializing it, so what they expect is the state after a
 * repair. Whole documents are compared as text with files kept beside the test, stripped of their
 * layout. The other tests drive one section directly, without a document.
 */
#include "services/progress/PlayerProgress.h"

#include "data/config/JsonUtils.h"
#include "engine/assets/Resources.h"
#include "host/BuildPaths.h"
#include "support/EngineTest.h"

namespace services {
namespace {

class PlayerProgressTest : public tests::EngineTest {
protected:
    /// A document kept beside this file, without its layout. These pin the stored format: players' saves depend on it.
    static std::string Document(const std::string& name) {
        // ReadFile gets a bare file name below, so the folder has to be mounted before it.
        Resources::Mount(std::filesystem::path(host::SourceFolder) / "tests/services/progress");
        std::string text = Resources::ReadFile(name + ".json");
        // Spaces go from inside strings too, so these documents can't hold a value that needs one.
        std::erase_if(text, [](char character) { return character == ' ' || character == '\n'; });
        return text;
    }

    static PlayerProgress Read(std::string_view text) {
        PlayerProgress progress = data::JsonUtils::ToDeserialized<PlayerProgress>(text).value();
        // The repair measures against the present of the test's clock, so a test that moves the
        // clock has to do so before it calls Read.
        progress.Repair(Time::UtcNow());
        return progress;
    }
};

TEST_F(PlayerProgressTest, ANewProgressIsWrittenInTheStoredFormat) {
    EXPECT_EQ(ToJsonText(Read("{}")), Document("NewProgress"));
}

TEST_F(PlayerProgressTest, DocumentsSurviveARoundTripExactly) {
    SleepHours(100);
    EXPECT_EQ(ToJsonText(Read(Document("MidGameProgress"))), Document("MidGameProgress"));

    // Only a new section holds null quest maps: read back, they are empty ones, and stay so.
    std::string reread = Document("NewProgress");
    const std::string nullMaps = R"("Quests":null,"Chests":null)";
    // If a new section stopped writing null maps in just this order, find would give npos and
    // replace would throw, so the test can't pass on an unchanged text.
    reread.replace(reread.find(nullMaps), nullMaps.size(), R"("Quests":{},"Chests":{})");
    EXPECT_EQ(ToJsonText(Read(Document("NewProgress"))), reread);
    EXPECT_EQ(ToJsonText(Read(reread)), reread);
}

TEST_F(PlayerProgressTest, ReadsDocumentsOfOtherVersions) {
    // The key "1" among the resources is read as Gem: a resource may be keyed by its number as
    // well as by its name. LastFullChestClaimedLevel, 7 here, is not taken, and its getter still
    // gives 0.
    const PlayerProgress progress = Read(R"({"Unknown": [1], "Timers": null, "Settings": {"MusicVolume": 0.5},
        "Battles": {"Extra": {}, "_defeatedEnemies": null, "LastFullChestClaimedLevel": 7},
        "BattlePass": {"_passType": 1, "PassType": 2}, "Resources": {"_resources": {"1": 40}},
        "Core": {"Clock": {"_latestSeen": "2027-01-05T12:00:00Z", "_setBackFrom": "2027-01-06T12:00:00Z"}}})");
    // The Settings section is there but lacks this member, which then reads as 0.
    EXPECT_EQ(progress.Settings.SoundsVolume, 0);
    EXPECT_EQ(progress.Battles.BattleLevel, 1);
    EXPECT_EQ(progress.Battles.LastFullChestClaimedLevel(), 0);
    EXPECT_EQ(progress.BattlePass.PassType(), meta::BattlePassType::Common);
    EXPECT_EQ(progress.Resources.GetAmount(data::ResourceType::Gem), 40);
    // The latest reading that older versions kept of the clock serves as the latest moment shown, of no known boot.
    EXPECT_EQ(progress.Core.Clock.LatestShown(), DateTime::FromParts(2027, 1, 5, 12));
    EXPECT_EQ(progress.Core.Clock.BootId(), "");
}

TEST_F(PlayerProgressTest, TheLatestMomentHeldIsThatOfSomethingThatHappened) {
    EXPECT_EQ(Read("{}").LatestMomentHeld(), Time::UtcNow());
    // Of the moments that count, the gold's restore date of 6 January is the latest, after the
    // mine's 5 January, the quests' 2 January and the core's 1 January.
    const PlayerProgress progress = Read(R"({"Player": {"RegistrationDate": "2026-12-28T09:00:00Z",
        "NoAdsExpireDate": "9999-12-31T23:59:59Z"}, "Resources": {"_lastRestoreDates": {"Gold": "2027-01-06T12:00:00Z"}},
        "City": {"Mine": {"LastMineTime": "2027-01-05T12:00:00Z"}}, "Timers": {"_timers": {"Next": "2027-02-01T00:00:00Z"}},
        "DailyLots": {"_nextDateOfDayRefresh": "2027-03-01T00:00:00Z"}, "Core": {"LastQuestSimulationTime": "2027-01-01T00:00:00Z"},
        "Quests": {"DailyQuestsStartsTime": "2027-01-02T00:00:00Z", "WeeklyQuestsStartsTime": "2027-01-02T00:00:00Z"}})");
    // What lies ahead by design, an end of no adverts, a timer or the next refresh of the lots, is no moment shown.
    EXPECT_EQ(progress.LatestMomentHeld(), DateTime::FromParts(2027, 1, 6, 12));
}

TEST_F(PlayerProgressTest, FullLevelsFoldOnceTheGapClosesEvenAfterAReplay) {
    BattlesSaveData battles;
    // Level 1 is won with 3 stars and replayed with 1, which must not lower it. Level 2, with 2
    // stars, is the gap that keeps the full level 3 from being folded.
    for (const auto& [level, stars] : {std::pair{1, 3}, {1, 1}, {2, 2}, {3, 3}})
        battles.ProcessAchieveStarsAfterWin(level, stars);
    EXPECT_EQ(battles.GetAchievedStarsCount(1), 3);
    EXPECT_EQ(battles.GetAchievedStarsCount(2), 2);

    // The third star closes the gap: the mark passes level 2 and goes on to 3, and no level is
    // left in the map.
    battles.ProcessAchieveStarsAfterWin(2, 3);
    EXPECT_THAT(ToJsonText(battles),
                testing::HasSubstr(R"("_lastFullStarsLevel":3,"_uncompletedStarsCountOnLevels":{})"));
}

TEST_F(PlayerProgressTest, AStarChestPaysOnlyOnce) {
    BattlesSaveData battles;
    battles.ProcessAchieveStarsAfterWin(1, 2);
    // Star 1 of the two is paid, so star 2 can still be claimed.
    battles.ProcessStarChestClaim(1, 1);
    EXPECT_TRUE(battles.CanClaimStartAtLevel(1));
    battles.ProcessStarChestClaim(1, 2);
    EXPECT_FALSE(battles.CanClaimStartAtLevel(1));
    // A replay with fewer stars than were paid must not open the claim again.
    battles.ProcessAchieveStarsAfterWin(1, 1);
    EXPECT_FALSE(battles.CanClaimStartAtLevel(1));
}

TEST_F(PlayerProgressTest, CountsStayWithinTheirBounds) {
    constexpr int huge = std::numeric_limits<int>::max();
    PlayerProgress progress = Read(Document("MidGameProgress"));
    // Defeats stop at their own limit of one billion, while souls may go up to the largest int and
    // must not wrap past it.
    progress.Battles.AddDefeatedEnemy(101, huge);
    progress.Champions.AddSouls(1, huge);
    // Negative amounts stop at the lowest value: 0 for souls, 1 for a skill's level.
    progress.Champions.AddSouls(7, -10);
    progress.BattleSkills.UpgradeLevel(2, -5);
    EXPECT_EQ(progress.Battles.DefeatedEnemies().at(101).DefeatsCount, 1'000'000'000);
    EXPECT_EQ(progress.Champions.Souls(), (OrderedMap<int, int>{{7, 0}, {1, huge}}));
    EXPECT_EQ(progress.BattleSkills.BattleSkills().at(2).Level, 1);
}

TEST_F(PlayerProgressTest, RepairDropsUnknownChampionsAndCompletesTheRest) {
    PlayerProgress progress = Read(R"({"Champions": {"_championsInSlots": {"0": 9, "1": 1, "2": 9},
                                                      "_levels": {"9": 2, "1": 3}, "_souls": {"9": 5}}})");
    // The callback gives the rarity for an id, and nullopt marks a champion as unknown. Slots of
    // the unknown 9 stay as null, while its level and souls go. Champion 1 gains 0 souls and its
    // rarity, stored as 4.
    progress.Champions.Repair([](int id) { return id == 1 ? std::optional(meta::UnitRarity::Rare) : std::nullopt; });
    EXPECT_EQ(ToJsonText(progress.Champions), R"({"_championsInSlots":{"0":null,"1":1,"2":null},)"
                                              R"("_levels":{"1":3},"_souls":{"1":0},"_rarities":{"1":4}})");
}

TEST_F(PlayerProgressTest, SessionsCountCalendarDays) {
    PlayerSaveData player;
    player.UpdateSession(DateTime::FromParts(2027, 1, 4, 23));
    EXPECT_EQ(player.GetTimeSinceLastSession(), TimeSpan());
    // Only two hours pass from 23:00 to 01:00, but they cross midnight, so this counts as one day.
    player.UpdateSession(DateTime::FromParts(2027, 1, 5, 1));
    EXPECT_EQ(player.GetDaysSinceRegistration(), 1);
    EXPECT_EQ(player.GetTimeSinceLastSession(), TimeSpan::FromHours(2));
}

} // namespace
} // namespace services
