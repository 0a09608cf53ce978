#include "host/services/Files.h"
#include "support/GameItself.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/mount.h>

#include <fstream>

namespace tests {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

/// Starts of the game on copies of its progress that disagree.
class GameItselfStartTest : public GameItselfTest {
protected:
    /// The mid-game progress with its game's time set, and what `change` makes of it.
    static std::string MidGameAt(const std::string& time,
                                 const std::function<void(nlohmann::ordered_json&)>& change = {}) {
        nlohmann::ordered_json progress = nlohmann::ordered_json::parse(MidGame());
        progress["Core"] = {{"LastQuestSimulationTime", time}, {"Clock", {{"_latestSeen", time}}}};
        if (change)
            change(progress);
        return progress.dump();
    }

    /// The installation's record of the game's time, as a game that ran here last showed `time`.
    void RecordTime(const std::string& time) const {
        Write("clock.json", nlohmann::ordered_json{{"_latestSeen", time}}.dump());
    }
};

/// A store of stage 10 beside a spare of the same game at stage 12 that must be kept: the game's time of the store,
/// and the installation's record, where there is one.
struct LaterSpare {
    const char* Name;
    const char* StoreTime;
    const char* Record;
};

class GameItselfLaterSpareTest : public GameItselfStartTest, public ::testing::WithParamInterface<LaterSpare> {};

// A sync tool put back an older store of the very game whose later save the spare holds; or a store says that its
// game's time lies far beyond what the installation has reached, which as outside input makes no spare an earlier
// save. Either way the store serves, and the spare is kept before the first save goes over it.
TEST_P(GameItselfLaterSpareTest, IsKeptBesideTheStore) {
    if (*GetParam().Record)
        RecordTime(GetParam().Record);
    const std::string earlier = StoreOf(MidGameAt(GetParam().StoreTime, [](nlohmann::ordered_json& progress) {
        progress["Battles"]["BattleLevel"] = 10;
        progress["Resources"]["_resources"]["Gold"] = 100;
    }));
    const std::string later = StoreOf(MidGameAt("2027-01-05T10:00:00Z"));
    Write("preferences.json", earlier);
    Write("preferences.spare.json", later);

    const Run run = Play();
    ExpectCleanRun(run);
    EXPECT_EQ(StageIn(Read("preferences.json")), 10) << run.Output;
    EXPECT_EQ(Read("preferences.spare.json.damaged-1"), later) << run.Output;
    EXPECT_EQ(CountOf(run.Output, "is kept beside it as"), 1) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(GameItself, GameItselfLaterSpareTest,
                         ::testing::Values(LaterSpare{"AnEarlierStorePutBack", "2027-01-05T09:00:00Z", ""},
                                           LaterSpare{"AStoreOfATimeBeyondTheInstallations", "8000-01-01T00:00:00Z",
                                                      "2027-01-06T00:00:00Z"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// An earlier save of the same game in the spare, as after a write that reached the store alone, is no copy to keep.
TEST_F(GameItselfStartTest, AnEarlierSpareOfTheSameGameIsNotKept) {
    RecordTime("2027-01-06T00:00:00Z");
    Write("preferences.json", StoreOf(MidGameAt("2027-01-05T10:00:00Z")));
    Write("preferences.spare.json", StoreOf(MidGameAt("2027-01-05T09:00:00Z", [](nlohmann::ordered_json& progress) {
              progress["Battles"]["BattleLevel"] = 10;
          })));

    const Run run = Play();
    ExpectCleanRun(run);
    EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
    EXPECT_EQ(StageIn(Read("preferences.spare.json")), 12) << run.Output;
    for (const std::string& name : Names())
        EXPECT_THAT(name, ::testing::Not(HasSubstr("damaged"))) << run.Output;
}

/// A store whose "Battles" reads as none or as new, beside a whole spare of the same save.
struct DamagedSection {
    const char* Name;
    /// What takes the place of the section in the store's progress; none removes it.
    std::optional<std::string> Section;
    /// It follows the whole section as a second member of the same name, in place of replacing it.
    bool IsSecond;
    /// Whether the reading drops something of it, so that the spare serves; otherwise the store serves and the spare is
    /// kept.
    bool IsDropped;

    friend void PrintTo(const DamagedSection& shape, std::ostream* out) { *out << shape.Name; }
};

class GameItselfDamagedSectionTest : public GameItselfStartTest,
                                     public ::testing::WithParamInterface<DamagedSection> {};

TEST_P(GameItselfDamagedSectionTest, KeepsTheGameOfTheSpareAndTellsOnce) {
    const std::string progress = MidGame();
    nlohmann::ordered_json without = nlohmann::ordered_json::parse(progress);
    if (!GetParam().IsSecond)
        without.erase("Battles");
    std::string damaged = without.dump();
    if (GetParam().Section)
        damaged.insert(damaged.size() - 1, fmt::format(R"(,"Battles":{0})", *GetParam().Section));
    const std::string store = StoreOf(damaged);
    const std::string spare = StoreOf(progress);
    Write("preferences.json", store);
    Write("preferences.spare.json", spare);

    const Run run = Play();
    ExpectCleanRun(run);
    if (GetParam().IsDropped) {
        EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
        EXPECT_EQ(Read("preferences.json.damaged-1"), store) << run.Output;
    } else {
        EXPECT_EQ(Read("preferences.spare.json.damaged-1"), spare) << run.Output;
    }
    EXPECT_EQ(CountOf(run.Output, "is kept beside it as"), 1) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(Shapes, GameItselfDamagedSectionTest,
                         ::testing::Values(DamagedSection{"Deleted", std::nullopt, false, false},
                                           DamagedSection{"Empty", "{}", false, false},
                                           DamagedSection{"Null", "null", false, false},
                                           // The last of two members of one name is the one read.
                                           DamagedSection{"SecondOfOneName", R"({"a":1})", true, true},
                                           DamagedSection{"Misspelt", R"({"BattleLevel_":12})", false, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Two copies that each lose hundreds of thousands of members, as a sync tool's damage may spread, are weighed
// against each other at once: the spare, which loses one member fewer, serves, and the store is kept.
TEST_F(GameItselfStartTest, CopiesThatLoseHundredsOfThousandsOfMembersAreWeighedAtOnce) {
    // Written as text: a tree in the order of its members would search them all at each one added.
    std::string odd;
    for (int index = 0; index < 300000; ++index)
        odd += fmt::format(R"("Odd{0}":{0},)", index);
    std::string progress = MidGame();
    const size_t battles = progress.find(R"("Battles":{)") + std::string_view(R"("Battles":{)").size();
    progress.insert(battles, odd);
    const std::string spare = StoreOf(progress);
    progress.insert(progress.find(R"("Player":{)") + std::string_view(R"("Player":{)").size(), R"("Odd":1,)");
    const std::string store = StoreOf(progress);
    Write("preferences.json", store);
    Write("preferences.spare.json", spare);

    const Run run = Play();
    ExpectCleanRun(run);
    EXPECT_EQ(Read("preferences.json.damaged-1"), store);
    EXPECT_EQ(CountOf(run.Output, "[ProgressRepair]"), 2) << "one line for each copy";
}

// A start that finds no readable copy but a temporary that a killed write left stops, and removes nothing: the
// temporary may be the only copy that holds the game. Nobody can close its window unseen, so it ends, failed.
TEST_F(GameItselfStartTest, AStartThatStopsKeepsTheTemporariesAndEndsFailed) {
    Write("preferences.json", StoreOf("{ damaged"));
    Write("preferences.spare.json", "{ damaged");
    std::string temporary = fs::path(host::TemporaryNameOf(Data / "preferences.json")).filename().string();
    temporary.replace(temporary.size() - 6, 6, "abcdef");
    Write(temporary, StoreOf(MidGame()));

    const Run run = PlayAStartThatStops();
    EXPECT_THAT(run.Output, HasSubstr("It has been left untouched"));
    ExpectStoppedStart(run, 1);
    EXPECT_EQ(Read(temporary), StoreOf(MidGame())) << run.Output;
}

// A copy of a link's store that an earlier start kept is found under any number, whatever numbers are missing.
TEST_F(GameItselfStartTest, ALinksCopyKeptUnderAnyNumberIsNotKeptAgain) {
    if (const std::string why = MountSmallDisk(size_t{1} << 20); !why.empty())
        GTEST_SKIP() << why;
    // A folder of its own that cannot be written, which the store links into.
    const fs::path synced = Folder / "synced";
    fs::create_directories(synced);
    if (mount("castle-synced", synced.c_str(), "tmpfs", 0, "size=65536,mode=0700") != 0)
        GTEST_SKIP() << "no disk in memory can be mounted: " << std::strerror(errno);
    const std::unique_ptr<const fs::path, void (*)(const fs::path*)> unmount(
        &synced, [](const fs::path* folder) { umount2(folder->c_str(), MNT_DETACH); });
    const std::string damaged = StoreOf("{ damaged");
    std::ofstream(synced / "preferences.json") << damaged;
    if (mount(nullptr, synced.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        GTEST_SKIP() << "the disk cannot be made read-only: " << std::strerror(errno);
    Link("preferences.json", synced / "preferences.json");
    Write("preferences.spare.json", StoreOf(MidGame()));
    Write("preferences.json.damaged-2", damaged);

    const Run run = Play();
    ExpectCleanRun(run);
    EXPECT_EQ(StageIn(Read("preferences.spare.json")), 12) << run.Output;
    EXPECT_EQ(Read("preferences.json.damaged-1"), "") << run.Output;
    EXPECT_THAT(run.Output,
                HasSubstr("is kept beside it already, as '" + (Data / "preferences.json.damaged-2").string()));
}

} // namespace
} // namespace tests
