#include "host/BuildPaths.h"
#include "support/GameItself.h"
#include "support/Process.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <signal.h>

#include <fstream>

namespace tests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;

class WhileRunningTest : public GameItselfTest {
public:
    /// A store of another game than the one that runs: stage `stage` of a game that began at another moment.
    static std::string OtherGame(int stage) {
        nlohmann::ordered_json progress = nlohmann::ordered_json::parse(MidGame());
        progress["Battles"]["BattleLevel"] = stage;
        progress["Player"]["RegistrationDate"] = "2020-02-02T02:02:02.0000000Z";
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

void PutInPlace(const fs::path& file, const std::string& text) {
    const fs::path copy = file.string() + ".copy";
    std::ofstream(copy, std::ios::binary) << text;
    fs::rename(copy, file);
}

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.Name;
}

class AnotherGamePutInPlace : public WhileRunningTest, public ::testing::WithParamInterface<Change> {};

TEST_P(AnotherGamePutInPlace, IsKeptOnceBeforeTheRunningGameWritesOverIt) {
    const Change& change = GetParam();
    Write("preferences.json", StoreOf(MidGame()));
    const Run run = Play({}, [&] { change.Make(Data, Folder); });
    ExpectCleanRun(run);
    for (const auto& [name, stage] : change.Kept)
        EXPECT_EQ(Read(name), WhileRunningTest::OtherGame(stage)) << name << "\n" << run.Output;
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
                   PutInPlace(data / "preferences.json", WhileRunningTest::OtherGame(3));
               },
               {{"preferences.json.damaged-1", 3}}},
        Change{"OverTheSpare",
               [](const fs::path& data, const fs::path&) {
                   PutInPlace(data / "preferences.spare.json", WhileRunningTest::OtherGame(4));
               },
               {{"preferences.spare.json.damaged-1", 4}}},
        Change{"OverBoth",
               [](const fs::path& data, const fs::path&) {
                   PutInPlace(data / "preferences.json", WhileRunningTest::OtherGame(3));
                   PutInPlace(data / "preferences.spare.json", WhileRunningTest::OtherGame(4));
               },
               {{"preferences.json.damaged-1", 3}, {"preferences.spare.json.damaged-1", 4}}},
        Change{"IntoTheStoreInPlace",
               [](const fs::path& data, const fs::path&) {
                   std::ofstream(data / "preferences.json", std::ios::binary | std::ios::trunc)
                       << WhileRunningTest::OtherGame(3);
               },
               {{"preferences.json.damaged-1", 3}}},
        // That folder's only copy would be written over: it is kept as a copy beside the link, which stays one.
        Change{"TheStoreMadeALinkToAnotherFoldersStore",
               [](const fs::path& data, const fs::path& beside) {
                   fs::create_directories(beside / "other");
                   std::ofstream(beside / "other/preferences.json", std::ios::binary) << WhileRunningTest::OtherGame(3);
                   fs::create_symlink(beside / "other/preferences.json", data / "preferences.link");
                   fs::rename(data / "preferences.link", data / "preferences.json");
               },
               {{"preferences.json.damaged-1", 3}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The lock is another game's only while a game holds it: one made anew, or put back with the folder, is taken, and
// the saves go on.
struct LockChange {
    const char* Name;
    std::function<void(const fs::path& data, const fs::path& beside)> Make;
};

void PrintTo(const LockChange& change, std::ostream* out) {
    *out << change.Name;
}

class ALockThatNoGameHolds : public WhileRunningTest, public ::testing::WithParamInterface<LockChange> {};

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

} // namespace
} // namespace tests
