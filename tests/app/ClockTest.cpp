#include "MenuTest.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "framework/time/ITimeService.h"
#include "meta/collection/city/GoldMiner.h"

namespace tests {
namespace {

using data::ResourceType;

class ClockTest : public MenuTest {
protected:
    void OpenEmpty() {
        Open(R"({"Resources": {"_resources": {"BattleEnergy": 0, "FastRaid": 0}}})");
        ThePlayer.Wait(10);
    }

    /// "skip HOURS", "wait SECONDS" or "restart", as in a play script.
    void Play(const std::string& move) {
        const auto words = engine::strings::Words(move, " ");
        const double number = words.size() > 1 ? engine::strings::ParseReal(words[1]).value() : 0;
        if (words[0] == "skip")
            SkipHours(number);
        else if (words[0] == "wait")
            ThePlayer.Wait(static_cast<float>(number));
        else if (words[0] == "restart")
            Restart();
        else if (words[0] == "reboot")
            Reboot();
        else
            engine::Fail("No move '{0}'", move);
        if (words[0] == "restart" || words[0] == "reboot")
            playtest::ReachMainWindow(ThePlayer);
    }

    /// Well under a minute of play: not one restore of either bar, and a sliver of the mine.
    void ExpectNothingPaid() {
        EXPECT_EQ(Amount(ResourceType::BattleEnergy), 0);
        EXPECT_EQ(Amount(ResourceType::FastRaid), 0);
        EXPECT_LT(Progress().City.Mine.value().AccumulatedGold, 5);
    }
};

TEST_F(ClockTest, TheDeviceClockMovedWithinABootPaysNothing) {
    // Moves that outside trials found to pay: back, a restart and forward while still behind; back, right and a second
    // back; two pairs in a row. And a clock back past the year 1970.
    for (const std::vector<std::string>& moves : std::vector<std::vector<std::string>>{
             {"skip -30", "restart", "wait 10", "skip 5"},
             {"skip -24", "wait 5", "skip 24", "restart", "wait 5", "skip -0.0003", "wait 5"},
             {"skip -24", "wait 5", "skip -24", "wait 5", "skip 24", "wait 5", "skip 24", "wait 5"},
             {"skip -503688", "restart", "wait 5", "skip 503688", "restart"}}) {
        SCOPED_TRACE(fmt::format("{0}", fmt::join(moves, ", ")));
        OpenEmpty();
        for (const std::string& move : moves)
            Play(move);
        ThePlayer.Wait(20);
        ExpectNothingPaid();
        Relaunch();
    }
}

TEST_F(ClockTest, AClockSetForwardPaysOnceAtAReboot) {
    OpenEmpty();
    SkipHours(30);
    Reboot();
    playtest::ReachMainWindow(ThePlayer);
    ThePlayer.Wait(10);
    EXPECT_EQ(Amount(ResourceType::FastRaid), 3);

    // The clock stays ahead, and the next boots go on from the time the game reached.
    SetAmount(ResourceType::BattleEnergy, 0);
    SetAmount(ResourceType::FastRaid, 0);
    Get<meta::GoldMiner>().OnGoldClaimed();
    ThePlayer.Wait(1);
    Reboot();
    playtest::ReachMainWindow(ThePlayer);
    Play("skip -30");
    Reboot();
    playtest::ReachMainWindow(ThePlayer);
    ThePlayer.Wait(10);
    ExpectNothingPaid();
}

TEST_F(ClockTest, TimeThatPassesWhileTheGameIsClosedOrTheMachineSleepsCounts) {
    // Energy comes back every 12 minutes.
    OpenEmpty();
    SleepHours(2);
    ThePlayer.Wait(10);
    EXPECT_EQ(Amount(ResourceType::BattleEnergy), 10);
    Restart();
    playtest::ReachMainWindow(ThePlayer);
    SleepHours(1);
    Reboot();
    playtest::ReachMainWindow(ThePlayer);
    ThePlayer.Wait(10);
    EXPECT_EQ(Amount(ResourceType::BattleEnergy), 15);
}

TEST_F(ClockTest, AKeptTimeThatNoClockReadsGivesWayToTheDeviceClock) {
    // Far ahead, long before any clock, and a boot clock below zero on this very boot. The bar was last filled an hour
    // before the device clock, and fills again.
    for (const char* kept : {R"({"_latestSeen": "9999-12-31T23:59:59Z"})",
                             R"({"_latestSeen": "0001-01-01T00:00:00Z", "_bootId": "virtual-boot-1", "_bootClock": 0})",
                             R"({"_latestSeen": "2027-01-04T12:00:00Z", "_bootId": "virtual-boot-1",
                                 "_bootClock": -3000000000000000000})"}) {
        SCOPED_TRACE(kept);
        Open(fmt::format(R"({{"Resources": {{"_resources": {{"BattleEnergy": 0}}, "_lastRestoreDates": {1}}},
                             "Core": {{"Clock": {0}}}}})",
                         kept, R"({"BattleEnergy": "2027-01-04T11:00:00Z"})"));
        ThePlayer.Wait(10);
        const engine::TimeSpan off = Get<framework::ITimeService>().UtcNow() - engine::Time::UtcNow();
        EXPECT_LT(std::abs(off.TotalMinutes()), 1.0) << Get<framework::ITimeService>().UtcNow().ToIso();
        EXPECT_GT(Amount(ResourceType::BattleEnergy), 0);
        Relaunch();
    }
}

TEST_F(ClockTest, QuestsThatLostTheirStartsTakeTheGamesDayNotTheDeviceClocks) {
    // The day's quests are under way, and the progress lost when their day and week began. The device clock is set
    // back a day and a half on the same boot: no day has passed in the game's time, so the day's points stay.
    OpenEmpty();
    SetAmount(ResourceType::DailyActivityPoint, 20);
    ThePlayer.Wait(1);
    std::string stored = StoredProgress();
    for (const std::string key : {"DailyQuestsStartsTime", "WeeklyQuestsStartsTime"}) {
        const size_t at = stored.find(fmt::format("\"{0}\":", key));
        ASSERT_NE(at, std::string::npos) << key;
        stored.erase(at, stored.find(',', at) + 1 - at);
    }
    Relaunch();
    StoreProgress(stored);
    SkipHours(-36);
    Boot();
    playtest::ReachMainWindow(ThePlayer);
    ThePlayer.Wait(2);
    EXPECT_EQ(Amount(ResourceType::DailyActivityPoint), 20);
    EXPECT_EQ(Progress().Quests.DailyQuestsStartsTime.Date(), Get<framework::ITimeService>().UtcNow().Date());
}

TEST_F(ClockTest, AFirstSeasonWithoutAConfiguredStartBeginsAtTheGamesTime) {
    // The table leaves the first start open. The pass starts on a progress kept on this boot, after the device clock
    // was set ten days ahead: the season begins now in the game's time, and lasts its own length.
    OpenEmpty();
    Relaunch();
    std::string stored = StoredProgress();
    const std::string initialized = R"("_battlePassInitialized":true)";
    ASSERT_NE(stored.find(initialized), std::string::npos);
    stored.replace(stored.find(initialized), initialized.size(), R"("_battlePassInitialized":false)");
    StoreProgress(stored);
    SkipHours(240);
    Boot();
    playtest::ReachMainWindow(ThePlayer);
    const engine::TimeSpan sinceStart =
        Get<framework::ITimeService>().UtcNow() - Progress().BattlePass.BattlePassStartTime;
    EXPECT_GE(sinceStart.TotalMinutes(), 0.0);
    EXPECT_LT(sinceStart.TotalMinutes(), 1.0);
}

} // namespace
} // namespace tests
