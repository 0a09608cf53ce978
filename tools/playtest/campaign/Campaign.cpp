/*
 * Plays day after day until a given stage has a star. A day is a few visits with sleep between
 * them; a visit gathers income, spends it on claims, runes, buildings and champions, then fights
 * while energy lasts and spends again after each battle. Decisions are read afresh from the saved
 * progress, so the only state kept here is the list of the day's results.
 */
#include "playtest/campaign/Campaign.h"

#include "app/menu/levels/BattleLevelSelectorView.h"
#include "data/constants/CommonConstantsConfig.h"
#include "playtest/campaign/City.h"
#include "playtest/campaign/Claims.h"
#include "playtest/campaign/Menu.h"
#include "playtest/campaign/Runes.h"
#include "playtest/campaign/Shopping.h"
#include "playtest/campaign/Squad.h"
#include "playtest/driver/Battles.h"
#include "playtest/driver/Windows.h"

#include <fmt/ranges.h>

namespace playtest {
namespace {

using namespace engine;
using data::ResourceType;

constexpr int VisitsPerDay = 2;
// 24 / 2 gives a visit every 12 hours.
constexpr double HoursPerVisit = 24.0 / VisitsPerDay;
/// With the menus, about a quarter of an hour.
constexpr int MostBattlesPerVisit = 3;
/// After a defeat the player goes back at least this many stages, to earn gold where it is safe.
constexpr int RetreatStages = 3;

class Campaign {
public:
    Campaign(Session& game, int lastStage) : _game(game), _lastStage(lastStage) {}

    bool IsWon() const { return Progress().Battles.GetAchievedStarsCount(_lastStage) > 0; }

    void PlayDay(int day) {
        _results.clear();
        for (int visit = 0; visit < VisitsPerDay && !IsWon(); ++visit) {
            // Counted from the start of the visit, so the time it takes does not shift the
            // schedule: after a visit of a quarter of an hour the player sleeps 11.75 hours. The
            // max covers a visit that overruns its 12 hours.
            const DateTime nextVisit = Time::UtcNow().AddHours(HoursPerVisit);
            Visit();
            if (!IsWon())
                _game.SleepHours(std::max(0.0, (nextVisit - Time::UtcNow()).TotalHours()));
        }
        fmt::print("day {0}: {1} | {2} | city {3} | gold {4}, gems {5}, scrolls {6}, energy {7}\n", day,
                   fmt::join(_results, " "), DescribeSquad(), DescribeCity(), Owned(ResourceType::Gold),
                   Owned(ResourceType::Gem), Owned(ResourceType::Scroll), Owned(ResourceType::BattleEnergy));
        std::fflush(stdout);
    }

private:
    // Income comes before Prepare so that it can be spent ahead of the first battle.
    void Visit() {
        ReturnHome(_game);
        CollectMinedGold(_game);
        RaidAndWatchAdverts(_game);
        VisitBank(_game);
        Prepare();
        // Lasts for this visit only. After a defeat the remaining battles are replays, and the
        // next visit tries the newest stage again.
        bool hasLost = false;
        for (int battles = 0; battles < MostBattlesPerVisit && HasEnergy() && !IsWon(); ++battles) {
            if (!Fight(hasLost ? StageToReplay() : Progress().Battles.BattleLevel))
                hasLost = true;
            Prepare();
        }
    }

    void Prepare() {
        ClaimRewards(_game);
        ArrangeRunes(_game);
        DevelopCity(_game);
        ImproveSquad(_game);
    }

    static bool HasEnergy() {
        return Owned(ResourceType::BattleEnergy) >= Get<data::CommonConstantsConfig>().BattleEnergyPrice();
    }

    /// The first that still has a star to give, or else the latest safe one.
    static int StageToReplay() {
        // With BattleLevel 10 the search stops at stage 7 at the latest, or at stage 4 if that is
        // the first one short of full stars. Up to BattleLevel 4 it gives stage 1.
        const services::BattlesSaveData& battles = Progress().Battles;
        int stage = 1;
        while (stage < battles.BattleLevel - RetreatStages &&
               battles.GetAchievedStarsCount(stage) == battles.MaxStarsCount)
            ++stage;
        return stage;
    }

    void SelectStage(int stage) {
        // The list counts from 0 and stages from 1.
        const auto focused = [] {
            return Scene::FindFirst<app::BattleLevelSelectorView>()->ScrollList->FocusedContentId() + 1;
        };
        // The focus is read again after each tap: going from stage 8 to stage 5 takes three taps
        // on PreviousLevel, then null ends the loop.
        TapEach(_game, [&] {
            return focused() == stage ? nullptr : Player::Find(focused() < stage ? "NextLevel" : "PreviousLevel").at(0);
        });
    }

    bool Fight(int stage) {
        SelectStage(stage);
        _game.Tap("MainWindow/BattleButton");
        const BattleReport report = PlayBattle(_game).value();
        // Without this check a wrong selection would be recorded under the stage that was asked
        // for.
        if (report.Level != stage)
            Fail("Stage {0} was chosen, but stage {1} was played", stage, report.Level);
        _results.push_back(fmt::format("{0}{1}", stage, report.Stars > 0 ? std::string(report.Stars, '*') : "-"));
        ReturnHome(_game);
        return report.Result == battle::BattleResult::Win;
    }

    Session& _game;
    int _lastStage;
    /// Of today's battles: "7**" for two stars on stage 7, "8-" for a defeat.
    std::vector<std::string> _results;
};

} // namespace

void PlayCampaign(Session& game, int lastStage, int mostDays) {
    WaitForWindow(game, "MainWindow");
    Campaign campaign(game, lastStage);
    int days = 0;
    while (!campaign.IsWon()) {
        // Checked before a new day begins, so with a limit of 30 the thirtieth day is still played
        // in full. A stage already won at the start is reported as day 0.
        if (days == mostDays)
            Fail("After {0} days the player is still at stage {1}", days, Progress().Battles.BattleLevel);
        campaign.PlayDay(++days);
    }
    fmt::print("campaign: stage {0} won on day {1}, in {2} battles\n", lastStage, days,
               Progress().Battles.StartedLevelsCount);
}

} // namespace playtest
