// Starting on a progress that has grown large, and saving it, through the real files of the data directory.

#include "Measures.h"
#include "Runs.h"
#include "app/loading/LoadingRoot.h"
#include "engine/core/Fields.h"
#include "engine/scene/Scene.h"
#include "playtest/driver/Saves.h"
#include "playtest/driver/Services.h"
#include "playtest/driver/Session.h"
#include "playtest/driver/Windows.h"
#include "services/progress/ISaveLoadService.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include <unistd.h>

namespace bench {
namespace {

using namespace engine;

/// The mid-game save with a bestiary of that many kinds of enemy, as the preference store keeps it.
std::string LargeStore(int64_t entries) {
    std::string enemies = "{";
    for (int64_t id = 1; id <= entries; ++id)
        enemies += fmt::format(R"({0}"{1}":{{"DefeatsCount":40,"InfoClaimCount":0}})", id > 1 ? "," : "", id);
    enemies += "}";
    // The prepared save names its tutorials from the tables, which only a running program can read.
    playtest::SessionOptions idle;
    idle.StartsGame = false;
    const playtest::Session reader(idle);
    Json progress = json::Parse(playtest::PreparedSave("mid-game"));
    progress["Battles"]["_defeatedEnemies"] = json::Parse(enemies);
    return ToJsonText(std::map<std::string, std::string>{{"progress", json::Dump(progress)}});
}

/// A data directory that holds the store, removed afterwards.
class DataDirectory {
public:
    explicit DataDirectory(const std::string& store) {
        std::filesystem::create_directories(Path);
        std::ofstream(Path / "preferences.json", std::ios::binary) << store;
    }
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;
    ~DataDirectory() { std::filesystem::remove_all(Path); }

    const std::filesystem::path Path =
        std::filesystem::temp_directory_path() / fmt::format("castle-defence-bench-{0}", getpid());
};

playtest::SessionOptions On(const DataDirectory& data) {
    playtest::SessionOptions options;
    options.Host.DataDirectory = data.Path;
    return options;
}

void WaitForTheMenu(playtest::Session& game) {
    game.WaitUntil([] { return playtest::TopWindow() && !Scene::FindFirst<app::LoadingRoot>(); }, "the main window");
}

/// From the start of the program to the menu, with the files read, the progress repaired and its first saves made.
void LoadLargeSave(benchmark::State& state) {
    const std::string store = LargeStore(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        const DataDirectory data(store);
        const double start = ProcessorSeconds();
        playtest::Session game(On(data));
        WaitForTheMenu(game);
        state.SetIterationTime(ProcessorSeconds() - start);
    }
}

/// A save asked for in the menu, and the frame that writes it: of a normal progress, and of one grown large.
void SaveLargeProgress(benchmark::State& state) {
    const DataDirectory data(LargeStore(state.range(0)));
    playtest::Session game(On(data));
    WaitForTheMenu(game);
    auto& saves = playtest::Get<services::ISaveLoadService>();
    for ([[maybe_unused]] auto iteration : state) {
        const double start = ProcessorSeconds();
        saves.SaveProgress(services::SaveReason::Util_Cheated, "bench");
        game.RunFrames(1);
        state.SetIterationTime(ProcessorSeconds() - start);
    }
}

/// The store `store` as saved by the game that began at `began`, at the game's time `time`.
std::string StoreOfGame(const std::string& store, const std::string& began, const std::string& time) {
    Json progress = json::Parse(json::Parse(store)["progress"].get<std::string>());
    progress["Player"]["RegistrationDate"] = began;
    progress["Core"]["Clock"]["_latestSeen"] = time;
    return ToJsonText(std::map<std::string, std::string>{{"progress", json::Dump(progress)}});
}

/// A save that finds another game's latest save put in place of the store, as a tool that keeps two machines' folders
/// in step does, beside that many copies of other games kept already. The first such save of a run is counted apart.
void SaveBesideKeptCopies(benchmark::State& state) {
    const std::string midGame = LargeStore(0);
    const DataDirectory data(StoreOfGame(midGame, "2026-01-01T00:00:00Z", "2026-06-01T00:00:00Z"));
    for (int64_t number = 1; number <= state.range(0); ++number) {
        std::ofstream(data.Path / fmt::format("preferences.json.damaged-{0}", number), std::ios::binary) << StoreOfGame(
            midGame, fmt::format("2025-01-01T{0:02}:{1:02}:{2:02}Z", number / 3600, number / 60 % 60, number % 60),
            "2026-06-01T00:00:00Z");
    }
    playtest::Session game(On(data));
    WaitForTheMenu(game);
    auto& saves = playtest::Get<services::ISaveLoadService>();
    int second = 0;
    const auto saveBesideTheOtherGame = [&] {
        const std::filesystem::path copy = data.Path / "copy";
        std::ofstream(copy, std::ios::binary) << StoreOfGame(
            midGame, "2026-03-03T00:00:00Z", fmt::format("2026-06-01T00:{0:02}:{1:02}Z", second / 60, second % 60));
        ++second;
        std::filesystem::rename(copy, data.Path / "preferences.json");
        const double start = ProcessorSeconds();
        saves.SaveProgress(services::SaveReason::Util_Cheated, "bench");
        game.RunFrames(1);
        return ProcessorSeconds() - start;
    };
    state.counters["first"] = saveBesideTheOtherGame();
    for ([[maybe_unused]] auto iteration : state)
        state.SetIterationTime(saveBesideTheOtherGame());
}

BENCHMARK(LoadLargeSave)->Apply(Sizes<100'000>)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLargeProgress)->Apply(Sizes<40, 100'000>)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveBesideKeptCopies)
    ->Apply(Sizes<10, 10'000>)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
