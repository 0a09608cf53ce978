// Starting the game and opening its windows, each for the first time in its run and with every frame drawn.

#include "DrawnGame.h"
#include "Measures.h"
#include "Runs.h"
#include "app/loading/LoadingRoot.h"
#include "engine/scene/Scene.h"
#include "playtest/driver/Battles.h"
#include "playtest/driver/Saves.h"
#include "playtest/driver/Windows.h"

#include <benchmark/benchmark.h>

#include <numeric>

namespace bench {
namespace {

// This and the patches below are JSON that a route hands to `DrawnGame`, which passes it on to
// `PreparedSave` to alter the mid-game save.
constexpr std::string_view Runes =
    R"({"RuneStones": {"_collection": {"2_Common_1":
        {"Uid": "2_Common_1", "FormId": 2, "Rarity": 1, "BuffIds": [1], "Quantity": 6}}}})";
constexpr std::string_view NoCity = R"({"City": null})";
constexpr std::string_view FewGems = R"({"Resources": {"_resources": {"Gem": 100}}})";
constexpr std::string_view PassPoints = R"({"Resources": {"_resources": {"BattlePassPoint": 120}}})";

/// The taps that lead from the main window to another. The last one is measured.
struct Route {
    std::string Name;
    // Must hold at least one tap, since `OpenWindow` takes the last one apart from the others.
    std::vector<std::string> Taps;
    // A view that owns nothing: the patches are literals, which outlive every route.
    std::string_view SavePatch;
    // Built from `Name`, which therefore has to be declared first: "Quest" waits for
    // "QuestWindow". A route names its window itself where this rule does not fit, as
    // "BankSummons" does with "BankWindow".
    std::string Window = Name + "Window";
};

const std::vector<Route> Routes{
    {"Bank", {"BankButton"}},
    {"BankSummons", {"BankButton", "SummonTab"}, {}, "BankWindow"},
    {"BattleCards", {"BattleButton"}},
    {"BattleInAnotherSector", {"PreviousLevel", "PreviousLevel", "BattleButton"}, {}, "BattleCardsWindow"},
    {"BattlePass", {"BattlePassButton"}},
    {"BuildingInfo", {"CityButton", "BuildButton", "BuildItems[1]"}, NoCity},
    {"ChestOpen", {"PreviousLevel", "Star2"}},
    {"City", {"CityButton"}, {}, "MainWindow"},
    {"ClaimReward", {"BattlePassButton", "Step_0/Common/ClaimButton"}, PassPoints},
    {"Construction", {"CityButton", "BuildButton"}},
    {"CustomDailyReward", {"CustomDailyRewardButton"}},
    {"EnemyInfo", {"EnemyLibraryButton", "Goblin Bonker"}},
    {"EnemyLibrary", {"EnemyLibraryButton"}},
    {"FastRaidResult", {"FastRaidButton"}},
    {"InsufficientResource", {"BankButton", "SummonTab", "Summon_champions/ExtraButton"}, FewGems},
    {"NewUnit", {"BankButton", "SummonTab", "Summon_champions/FirstButton"}},
    {"Offer", {"OfferButtonsContainer/Starter"}},
    {"PremiumPass", {"BattlePassButton", "BuyPremiumButton"}},
    {"PremiumPassActivate", {"BattlePassButton", "BuyPremiumButton", "PremiumPassWindow/BuyPremiumButton"}},
    {"PremiumRoadMap", {"PremiumRoadmapButton"}},
    {"PremiumRoadmapActivate", {"PremiumRoadmapButton", "PremiumRoadMapWindow/BuyButton"}},
    {"Quest", {"QuestButton"}},
    {"RarityUpgrade", {"SquadButton", "SquadSlot_0", "PromoteButton"}},
    {"Recharge", {"RechargeButton"}},
    {"Roadmap", {"RoadmapButton"}},
    {"RuneStoneBuffsInfo", {"RuneStonesButton", "RuneStonesWindow/InfoButton"}, Runes},
    {"RuneStoneInfo", {"RuneStonesButton", "RuneItem_0"}, Runes},
    {"RuneStoneMerge", {"RuneStonesButton", "MergeButton"}, Runes},
    {"RuneStones", {"RuneStonesButton"}, Runes},
    {"Settings", {"SettingsButton"}},
    {"Squad", {"SquadButton"}},
    {"TownHallInfo", {"CityButton", "CityLevel/TownHall"}},
    {"UnitInfo", {"SquadButton", "SquadSlot_0"}},
};

/// The time is that of the longest frame from the action until the window has stood still for a second, by the clock
/// on the wall, since pictures are drawn on several threads at once. `processor_ms` is that of all threads in the
/// frame that took most.
void MeasureOpening(benchmark::State& state, DrawnGame& game, const std::string& window, const engine::Action& open) {
    // Drops the frames of the start and of the earlier taps, so that only those from the action
    // onwards count.
    game.FrameTimes.clear();
    game.FrameWallTimes.clear();
    open();
    playtest::WaitForWindow(game, window, 10);
    game.Wait(1);
    // The longest frame is sought in each list by itself, so the two may differ: frames of 20 and
    // 30 ms on the wall with 90 and 60 ms of processor time report 30 and 90.
    state.SetIterationTime(std::ranges::max(game.FrameWallTimes));
    state.counters["processor_ms"] = std::ranges::max(game.FrameTimes) * 1000;
    state.counters["all_frames_ms"] = std::reduce(game.FrameTimes.begin(), game.FrameTimes.end()) * 1000;
    state.counters["frames"] = static_cast<double>(game.FrameTimes.size());
}

// The handler covers the whole body, so a failed tap or a fault thrown while a frame finishes
// marks this route alone as failed, and the other benchmarks still run.
void OpenWindow(benchmark::State& state, const Route& route) try {
    for ([[maybe_unused]] auto iteration : state) {
        DrawnGame game("mid-game", route.SavePatch);
        playtest::ReachMainWindow(game);
        // Takes all taps but the last, each with a second to settle. For "RarityUpgrade" these are
        // "SquadButton" and "SquadSlot_0", and "PromoteButton" is left to be measured. A route of
        // one tap skips the loop.
        for (const std::string& target : std::span(route.Taps).first(route.Taps.size() - 1)) {
            game.Tap(target);
            game.Wait(1);
        }
        MeasureOpening(state, game, route.Window, [&] { game.Tap(route.Taps.back()); });
    }
} catch (const std::exception& failure) {
    state.SkipWithError(failure.what());
}

void OpenBattleResult(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        DrawnGame game("mid-game");
        playtest::ReachMainWindow(game);
        playtest::StartBattle(game, 1);
        playtest::PlayBattle(game);
        // Nothing is tapped here, so the frames that count are those that run after `PlayBattle`
        // has returned.
        MeasureOpening(state, game, "BattleResultWindow", [] {});
    }
}

/// Every frame counts, until the loading screen has faded from over the main window.
void StartToMenu(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        // Comes before the game is made, so that the peak covers its whole start.
        ForgetPeakMemory();
        DrawnGame game("mid-game");
        game.WaitUntil([] { return playtest::TopWindow() && !engine::Scene::FindFirst<app::LoadingRoot>(); },
                       "the main window");
        // Each frame's time begins where the last one ended, so the sum is all processor time from
        // the making of the game to the end of its last frame, the restart of the session
        // included.
        state.SetIterationTime(std::reduce(game.FrameTimes.begin(), game.FrameTimes.end()));
        state.counters["peak_mb"] = PeakMegabytes();
    }
}

// A single iteration suits a first opening. With manual time the library takes only what
// `SetIterationTime` gives it, so starting the game and the taps on the way are left out.
void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    Tracked(benchmark);
}

BENCHMARK(StartToMenu)->Apply(Once);
// The name puts it beside the routes, so that a filter on "OpenWindow/" picks it too.
BENCHMARK(OpenBattleResult)->Name("OpenWindow/BattleResult")->Apply(Once);

// The value is of no interest: its initialiser registers the routes before `main` goes through the
// registrations. It must stay below `Routes`, as variables of one file are initialised from top to
// bottom and the list would otherwise still be empty.
[[maybe_unused]] const bool AreRoutesRegistered = [] {
    for (const Route& route : Routes)
        benchmark::RegisterBenchmark(("OpenWindow/" + route.Name).c_str(), OpenWindow, route)->Apply(Once);
    return true;
}();

} // namespace
} // namespace bench
