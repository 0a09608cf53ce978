#include "data/constants/CommonConstantsConfig.h"
#include "framework/time/ITimeService.h"
#include "meta/progression/battlepass/IBattlePassService.h"
#include "meta/progression/daily/NoviceRewardsService.h"
#include "meta/progression/quests/IQuestsService.h"
#include "services/progress/PlayerProgress.h"
#include "support/GameTest.h"

namespace tests {
namespace {

using engine::TimeSpan;

class ProgressionTimersTest : public GameTest {};

// A progress written while the clock ran ahead, as on a device whose clock was wrong, or an old progress.
TEST_F(ProgressionTimersTest, WithTimesStoredFortyFiveDaysAheadNoTimerIsLongerThanItsPeriod) {
    Boot();
    ThePlayer.Wait(2);
    // Every time stored so far now lies 45 days ahead of the game's time.
    CheatHours(-45 * 24);

    const auto& constants = Get<data::CommonConstantsConfig>();
    const engine::DateTime now = Get<framework::ITimeService>().UtcNow();
    const auto& quests = Get<meta::IQuestsService>();
    const struct {
        const char* Timer;
        std::function<TimeSpan()> Left;
        TimeSpan Period;
    } timers[] = {
        {"the season", [] { return Get<meta::IBattlePassService>().TimeToNextSeason(); },
         constants.BattlePassDuration()},
        {"the first gift", [] { return Get<meta::NoviceRewardsService>().GetTimeToClaim(); },
         constants.FirstNoviceRewardDelayHours()},
        {"the day's quests", [&] { return quests.DailyQuestsStart().AddDays(1) - now; }, TimeSpan::FromDays(1)},
        {"the week's quests", [&] { return quests.WeeklyQuestsStart().AddDays(7) - now; }, TimeSpan::FromDays(7)},
    };
    for (const auto& timer : timers) {
        EXPECT_GT(timer.Left(), TimeSpan()) << timer.Timer;
        EXPECT_LE(timer.Left(), timer.Period) << timer.Timer;
    }

    // What was brought within its period is stored so, and runs down with the time that passes.
    const TimeSpan season = Get<meta::IBattlePassService>().TimeToNextSeason();
    const TimeSpan gift = Get<meta::NoviceRewardsService>().GetTimeToClaim();
    ThePlayer.RunFrames(2);
    SleepHours(1);
    EXPECT_NEAR((season - Get<meta::IBattlePassService>().TimeToNextSeason()).TotalHours(), 1, 0.01);
    EXPECT_NEAR((gift - Get<meta::NoviceRewardsService>().GetTimeToClaim()).TotalHours(), 1, 0.01);
}

// The table may set the first season to begin later; the time left runs past one season until that date.
TEST_F(ProgressionTimersTest, AFirstSeasonThatTheTableSetsAheadWaitsForItsDate) {
    const engine::DateTime start = Clocks->UtcNow().AddDays(40);
    for (int run = 0; run < 2; ++run) {
        if (run > 0)
            Relaunch();
        MountMisspeltTable("CommonConstantsConfig", "battle_pass_start_date\t",
                           "battle_pass_start_date\t" + start.ToIso());
        Boot();
        const TimeSpan left = Get<meta::IBattlePassService>().TimeToNextSeason();
        const TimeSpan season = Get<data::CommonConstantsConfig>().BattlePassDuration();
        EXPECT_GT(left, season) << run;
        EXPECT_NEAR((start + season - Get<framework::ITimeService>().UtcNow() - left).TotalHours(), 0, 0.01) << run;
    }
}

} // namespace
} // namespace tests
