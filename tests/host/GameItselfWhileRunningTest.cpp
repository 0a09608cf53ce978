#include "host/BuildPaths.h"
#include "support/FileWatch.h"
#include "support/GameItself.h"
#include "support/Process.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <signal.h>

#include <fstream>
#include <optional>
#include <thread>

namespace tests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;

class GameItselfWhileRunningTest : public GameItselfTest {
public:
    /// A store of another game than the one that runs: stage `stage` of a game that began at another moment.
    static std::string OtherGame(int stage) {
        nlohmann::ordered_json progress = nlohmann::ordered_json::parse(MidGame());
        progress["Battles"]["BattleLevel"] = stage;
        progress["Player"]["RegistrationDate"] = "2020-02-02T02:02:02.0000000Z";
        return StoreOf(progress.dump());
    }

    /// As `OtherGame`, saved when that game's time was `time`: of two saves of it, the one at the later time is later.
    static std::string OtherGameAt(int stage, const std::string& time) {
        nlohmann::ordered_json values = nlohmann::ordered_json::parse(OtherGame(stage));
        nlohmann::ordered_json progress = nlohmann::ordered_json::parse(values["progress"].get<std::string>());
        progress["Core"] = {{"LastQuestSimulationTime", time}, {"Clock", {{"_latestSeen", time}}}};
        return StoreOf(progress.dump());
    }
};

/// Another game's store put in place of the files of a game that runs, as a tool that keeps folders in step puts it.
struct Change {
    const char* Name;
    /// Lays it out, given the data folder and a folder of the test's own beside it.
    std::function<void(const fs::path& data, const fs::path& beside)> Make;
    /// The files of the data folder that keep the other games afterwards, with the stage of each.
    std::vector<std::pair<std::string, int>> Kept;
    /// Where the game's saves go on.
    std::string Store = "preferences.json";
};

/// What the copies kept in the folder hold, as `<file>.damaged-N`.
std::vector<std::string> KeptIn(const fs::path& folder) {
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            kept.push_back(ReadText(entry.path()));
    }
    return kept;
}

void PutInPlace(const fs::path& file, const std::string& text) {
    const fs::path copy = file.string() + ".copy";
    std::ofstream(copy, std::ios::binary) << text;
    fs::rename(copy, file);
}

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.Name;
}

class AnotherGamePutInPlace : public GameItselfWhileRunningTest, public ::testing::WithParamInterface<Change> {};

TEST_P(AnotherGamePutInPlace, IsKeptOnceBeforeTheRunningGameWritesOverIt) {
    const Change& change = GetParam();
    Write("preferences.json", StoreOf(MidGame()));
    const Run run = Play({}, [&] { change.Make(Data, Folder); });
    ExpectCleanRun(run);
    for (const auto& [name, stage] : change.Kept)
        EXPECT_EQ(Read(name), GameItselfWhileRunningTest::OtherGame(stage)) << name << "\n" << run.Output;
    EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
    EXPECT_EQ(StageIn(Read("preferences.spare.json")), 12) << run.Output;
    EXPECT_EQ(CountOf(run.Output, "holds what this game never read or wrote there"),
              static_cast<int>(change.Kept.size()))
        << run.Output;
    EXPECT_THAT(run.Output, Not(HasSubstr("Another game")));
}

INSTANTIATE_TEST_SUITE_P(
    GameItself, AnotherGamePutInPlace,
    ::testing::Values(
        Change{"OverTheStore",
               [](const fs::path& data, const fs::path&) {
                   PutInPlace(data / "preferences.json", GameItselfWhileRunningTest::OtherGame(3));
               },
               {{"preferences.json.damaged-1", 3}}},
        Change{"OverTheSpare",
               [](const fs::path& data, const fs::path&) {
                   PutInPlace(data / "preferences.spare.json", GameItselfWhileRunningTest::OtherGame(4));
               },
               {{"preferences.spare.json.damaged-1", 4}}},
        Change{"OverBoth",
               [](const fs::path& data, const fs::path&) {
                   PutInPlace(data / "preferences.json", GameItselfWhileRunningTest::OtherGame(3));
                   PutInPlace(data / "preferences.spare.json", GameItselfWhileRunningTest::OtherGame(4));
               },
               {{"preferences.json.damaged-1", 3}, {"preferences.spare.json.damaged-1", 4}}},
        Change{"IntoTheStoreInPlace",
               [](const fs::path& data, const fs::path&) {
                   std::ofstream(data / "preferences.json", std::ios::binary | std::ios::trunc)
                       << GameItselfWhileRunningTest::OtherGame(3);
               },
               {{"preferences.json.damaged-1", 3}}},
        // That folder's only copy would be written over: it is kept as a copy beside the link, which stays one.
        Change{"TheStoreMadeALinkToAnotherFoldersStore",
               [](const fs::path& data, const fs::path& beside) {
                   fs::create_directories(beside / "other");
                   std::ofstream(beside / "other/preferences.json", std::ios::binary)
                       << GameItselfWhileRunningTest::OtherGame(3);
                   fs::create_symlink(beside / "other/preferences.json", data / "preferences.link");
                   fs::rename(data / "preferences.link", data / "preferences.json");
               },
               {{"preferences.json.damaged-1", 3}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Another game's copy put in place of the store or the spare the moment this game's store temporary appears, at its
// saves until it is asked to quit, as a tool that keeps folders in step may land one while the game writes: each is
// kept, once, and told once.
class AnotherGamePutInPlaceAsTheGameWrites : public GameItselfWhileRunningTest,
                                             public ::testing::WithParamInterface<const char*> {};

TEST_P(AnotherGamePutInPlaceAsTheGameWrites, IsKeptOnce) {
    const fs::path over = Data / GetParam();
    Write("preferences.json", StoreOf(MidGame()));
    // At most one for each save before the game is asked to quit, however many it makes. A copy that comes too late for
    // the write that it was meant for is met by the next save, at the latest the one at quit, at which none lands: the
    // watch ends while the game is held still, before it is asked to quit.
    constexpr int MostLandings = 3;
    for (int landing = 0; landing < MostLandings; ++landing)
        std::ofstream(Folder / fmt::format("copy-{0}", landing), std::ios::binary) << OtherGame(3 + landing);
    // Counted on the watch's own thread, and read once that has ended.
    int landed = 0;
    std::optional<FileWatch> watch(
        std::in_place, Data, "preferences.json.tmp-",
        [&](const std::string&) { fs::rename(Folder / fmt::format("copy-{0}", landed++), over); }, MostLandings);
    const Run run = Play({}, [&] { watch.reset(); });
    watch.reset();
    ExpectCleanRun(run);
    ASSERT_GT(landed, 0) << run.Output;
    // The stages of the other games are theirs alone: this game is at stage 12.
    std::vector<std::optional<int>> stages;
    for (const auto& entry : fs::directory_iterator(Data))
        stages.push_back(StageIn(ReadText(entry.path())));
    for (int landing = 0; landing < landed; ++landing)
        EXPECT_THAT(stages, ::testing::Contains(3 + landing)) << "the copy of stage " << 3 + landing << " is lost\n"
                                                              << run.Output;
    EXPECT_EQ(CountOf(run.Output, "holds what this game never read or wrote there"), landed) << run.Output;
    EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
    EXPECT_EQ(StageIn(Read("preferences.spare.json")), 12) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(GameItself, AnotherGamePutInPlaceAsTheGameWrites,
                         ::testing::Values("preferences.json", "preferences.spare.json"), [](const auto& info) {
                             return std::string(info.param) == "preferences.json" ? "OverTheStore" : "OverTheSpare";
                         });

// Two games on one synced store: the other one's saves land over the store and the spare while this one runs. One
// copy of the other game is kept, under one name, and it is its latest save: an earlier one gives way to a later one
// once that is kept, and one that comes after a later one is not kept at all.
TEST_F(GameItselfWhileRunningTest, AnotherGameOnTheSameStoreIsKeptOnceAsItsLatestSave) {
    const auto theirs = &OtherGameAt;
    Write("preferences.json", StoreOf(MidGame()));
    const std::string latest = theirs(4, "2026-12-01T11:00:00Z");
    for (const std::string& save : {theirs(3, "2026-12-01T10:00:00Z"), latest, theirs(2, "2026-12-01T09:00:00Z")}) {
        const Run run = Play({}, [&] {
            PutInPlace(Data / "preferences.json", save);
            PutInPlace(Data / "preferences.spare.json", save);
        });
        ExpectCleanRun(run);
        EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
        EXPECT_EQ(CountOf(run.Output, "holds what this game never read or wrote there"), 2) << run.Output;
        EXPECT_EQ(CountOf(run.Output, "is kept beside it as"), save == latest || StageIn(save) == 3 ? 1 : 0)
            << run.Output;
    }
    EXPECT_THAT(KeptIn(Data), ::testing::ElementsAre(latest));
}

// As the other game saves again and again, its saves land over the spare while this one writes: each is judged as one
// found before a save, so only its latest is kept, once, and each earlier one gives way to the next.
TEST_F(GameItselfWhileRunningTest, AnotherGamesSavesLandingAsTheGameWritesKeepOnlyItsLatest) {
    Write("preferences.json", StoreOf(MidGame()));
    constexpr int MostLandings = 3;
    for (int landing = 0; landing < MostLandings; ++landing)
        std::ofstream(Folder / fmt::format("copy-{0}", landing), std::ios::binary)
            << OtherGameAt(3 + landing, fmt::format("2026-12-01T1{0}:00:00Z", landing));
    // Counted on the watch's own thread, and read once that has ended, before the game is asked to quit.
    int landed = 0;
    std::optional<FileWatch> watch(
        std::in_place, Data, "preferences.json.tmp-",
        [&](const std::string&) {
            fs::rename(Folder / fmt::format("copy-{0}", landed++), Data / "preferences.spare.json");
        },
        MostLandings);
    const Run run = Play({}, [&] { watch.reset(); });
    watch.reset();
    ExpectCleanRun(run);
    ASSERT_GT(landed, 0) << run.Output;
    EXPECT_THAT(KeptIn(Data),
                ::testing::ElementsAre(OtherGameAt(2 + landed, fmt::format("2026-12-01T1{0}:00:00Z", landed - 1))))
        << run.Output;
    EXPECT_EQ(CountOf(run.Output, "holds what this game never read or wrote there"), landed) << run.Output;
    EXPECT_EQ(CountOf(run.Output, "which gives way to it and is removed"), landed - 1) << run.Output;
    EXPECT_EQ(StageIn(Read("preferences.spare.json")), 12) << run.Output;
}

// The lock is another game's only while a game holds it: one made anew, or put back with the folder, is taken, and
// the saves go on.
struct LockChange {
    const char* Name;
    std::function<void(const fs::path& data, const fs::path& beside)> Make;
};

void PrintTo(const LockChange& change, std::ostream* out) {
    *out << change.Name;
}

class ALockThatNoGameHolds : public GameItselfWhileRunningTest, public ::testing::WithParamInterface<LockChange> {};

TEST_P(ALockThatNoGameHolds, IsTakenAndTheSavesGoOn) {
    Write("preferences.json", StoreOf(MidGame()));
    fs::create_directories(Data);
    const Run run = Play({}, [&] { GetParam().Make(Data, Folder); });
    ExpectCleanRun(run);
    EXPECT_THAT(run.Output, Not(HasSubstr("Another game")));
    EXPECT_THAT(run.Output, Not(HasSubstr("Cannot write")));
    EXPECT_EQ(CountOf(run.Output, "no game holds it; the game has taken it"), 1) << run.Output;
    EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
    EXPECT_EQ(StageIn(Read("preferences.spare.json")), 12) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(GameItself, ALockThatNoGameHolds,
                         ::testing::Values(LockChange{"RemovedAndTouched",
                                                      [](const fs::path& data, const fs::path&) {
                                                          fs::remove(data / "lock");
                                                          std::ofstream(data / "lock").flush();
                                                      }},
                                           LockChange{"TheFolderMovedAwayAndACopyPutInItsPlace",
                                                      [](const fs::path& data, const fs::path& beside) {
                                                          fs::rename(data, beside / "away");
                                                          fs::copy(beside / "away", data, fs::copy_options::recursive);
                                                      }}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A backup of the folder, lock and all, put back while the game runs: the lock is no other game's, and the older store
// that came back with it is kept before the game writes over it.
TEST_F(GameItselfWhileRunningTest, AFolderPutBackFromABackupIsWrittenAgainAndItsOlderStoreKept) {
    Write("preferences.json", StoreOf(MidGame()));
    ExpectCleanRun(Play());
    fs::copy(Data, Folder / "backup", fs::copy_options::recursive);
    const std::string older = Read("preferences.json");

    const Run run = Play({}, [&] {
        fs::remove_all(Data);
        fs::copy(Folder / "backup", Data, fs::copy_options::recursive);
    });
    ExpectCleanRun(run);
    EXPECT_THAT(run.Output, Not(HasSubstr("Another game")));
    EXPECT_EQ(CountOf(run.Output, "no game holds it; the game has taken it"), 1) << run.Output;
    EXPECT_EQ(Read("preferences.json.damaged-1"), older) << run.Output;
    EXPECT_NE(Read("preferences.json"), older) << run.Output;
    EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
}

// Two folders whose stores are links to one file that a tool keeps in step: each game's last save is kept by the
// other before it writes over it, so a purchase made in the first is not lost when the second quits later.
TEST_F(GameItselfWhileRunningTest, TwoGamesWhoseStoresLinkToOneFileKeepEachOthersSaves) {
    const fs::path synced = Folder / "synced/preferences.json";
    const fs::path other = Folder / "other";
    fs::create_directories(synced.parent_path());
    std::ofstream(synced, std::ios::binary) << StoreOf(MidGame());
    Link("preferences.json", synced);
    fs::create_directories(other);
    fs::create_symlink(synced, other / "preferences.json");

    Process first({(fs::path(host::BuildFolder) / "castle-defence").string(), "--data-dir", other.string()},
                  {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
                   "HOME=" + Folder.string()},
                  Folder / "first.log");
    const auto end = std::chrono::steady_clock::now() + 120s;
    while (!(fs::exists(other / "clock.json") && fs::exists(other / "preferences.spare.json")) && first.IsRunning() &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(fs::exists(other / "preferences.spare.json")) << ReadText(Folder / "first.log");

    std::string firstsLast;
    const Run second = Play({}, [&] {
        kill(first.Id(), SIGTERM);
        EXPECT_EQ(first.Wait(60s), 0);
        firstsLast = ReadText(synced);
    });
    ExpectCleanRun(second);
    const std::string firstOutput = ReadText(Folder / "first.log");
    EXPECT_EQ(StageIn(firstsLast), 12) << firstOutput;
    EXPECT_THAT(KeptIn(Data), ::testing::Contains(firstsLast)) << second.Output;
    EXPECT_EQ(StageIn(ReadText(synced)), 12) << second.Output;
    EXPECT_NE(ReadText(synced), firstsLast) << "the last to save wins";
    EXPECT_TRUE(fs::is_symlink(Data / "preferences.json"));
    // The first game too kept what the second wrote there after it started, before its save at quit.
    const std::vector<std::string> keptByFirst = KeptIn(other);
    EXPECT_EQ(CountOf(firstOutput, "holds what this game never read or wrote there"),
              static_cast<int>(keptByFirst.size()))
        << firstOutput;
    EXPECT_THAT(keptByFirst, ::testing::Contains(::testing::ResultOf(StageIn, 12))) << firstOutput;
}

} // namespace
} // namespace tests
