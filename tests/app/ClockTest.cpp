#include "MenuTest.h"

namespace tests {
namespace {

using data::ResourceType;

using ClockTest = MenuTest;

TEST_F(ClockTest, AClockSetBackThenForwardOverRestartsPaysNothingTwice) {
    // From the start of the fixture's clock back to a day in 1969.
    for (const double hoursBack : {24.0, 503'688.0}) {
        SCOPED_TRACE(hoursBack);
        Open(R"({"Resources": {"_resources": {"BattleEnergy": 0, "FastRaid": 0}}})");
        ThePlayer.Wait(20);
        SkipHours(-hoursBack);
        Restart();
        playtest::ReachMainWindow(ThePlayer);
        ThePlayer.Wait(20);
        SkipHours(hoursBack);
        Restart();
        playtest::ReachMainWindow(ThePlayer);
        ThePlayer.Wait(20);

        // About a minute of play, which fills neither bar by a single restore, and the mine by well under a tenth.
        EXPECT_EQ(Amount(ResourceType::BattleEnergy), 0);
        EXPECT_EQ(Amount(ResourceType::FastRaid), 0);
        EXPECT_LT(Progress().City.Mine.value().AccumulatedGold, 30);
        Relaunch();
    }
}

} // namespace
} // namespace tests
