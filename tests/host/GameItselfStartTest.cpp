#include "host/services/Files.h"
#include "support/GameItself.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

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
                                           // Of the same time, neither is the earlier save.
                                           LaterSpare{"AStoreOfTheSameTime", "2027-01-05T10:00:00Z",
                                                      "2027-01-06T00:00:00Z"},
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
    /// The spare, a save of its own, loses just as much, and so is no better: the store serves as its reading left it,
    /// and both are kept.
    bool IsSpareAlike = false;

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
    std::string spare = StoreOf(progress);
    if (GetParam().IsSpareAlike) {
        nlohmann::ordered_json other = nlohmann::ordered_json::parse(damaged);
        other["Resources"]["_resources"]["Gold"] = 100;
        spare = StoreOf(other.dump());
    }
    Write("preferences.json", store);
    Write("preferences.spare.json", spare);

    const Run run = Play();
    ExpectCleanRun(run);
    if (GetParam().IsSpareAlike) {
        EXPECT_EQ(Read("preferences.json.damaged-1"), store) << run.Output;
        EXPECT_EQ(Read("preferences.spare.json.damaged-1"), spare) << run.Output;
        EXPECT_THAT(Read("preferences.json"), ::testing::Not(HasSubstr(R"(\"Gold\":100)"))) << "the store serves";
        EXPECT_EQ(CountOf(run.Output, "is kept beside it as"), 2) << run.Output;
        return;
    }
    if (GetParam().IsDropped) {
        EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
        EXPECT_EQ(Read("preferences.json.damaged-1"), store) << run.Output;
    } else {
        EXPECT_EQ(Read("preferences.spare.json.damaged-1"), spare) << run.Output;
    }
    EXPECT_EQ(CountOf(run.Output, "is kept beside it as"), 1) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, GameItselfDamagedSectionTest,
    ::testing::Values(DamagedSection{"Deleted", std::nullopt, false, false},
                      DamagedSection{"Empty", "{}", false, false},
                      // The game writes every section as a record, so a null one held what reads as new.
                      DamagedSection{"Null", "null", false, true},
                      // The last of two members of one name is the one read.
                      DamagedSection{"SecondOfOneName", R"({"a":1})", true, true},
                      DamagedSection{"Misspelt", R"({"BattleLevel_":12})", false, true},
                      DamagedSection{"MisspeltInBoth", R"({"BattleLevel_":12})", false, true, true}),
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

/// A store that cannot be read, or whose progress cannot be, beside a spare that cannot be read either or is missing.
/// One from which a new game would begin holds no copy of a game either, as one that is missing holds none.
enum class Unread {
    CutShort,
    Rubbish,
    APipe,
    LargerThanAnySave,
    ProgressAsANumber,
    ProgressNotJson,
    Missing,
    ALoopOfLinks,
    NoValues,
    AnEmptyProgress
};
struct NoCopy {
    const char* Name;
    Unread Store;
    Unread Spare;
};

class GameItselfNoCopyTest : public GameItselfStartTest, public ::testing::WithParamInterface<NoCopy> {
protected:
    /// Lays the file out damaged so.
    void Lay(const std::string& name, Unread damage) const {
        const std::string whole = StoreOf(MidGame());
        const fs::path file = Data / name;
        switch (damage) {
        // The store and the spare are cut at lengths of their own, as each is another copy.
        case Unread::CutShort: Write(name, whole.substr(0, whole.size() / (name == "preferences.json" ? 2 : 3))); break;
        case Unread::Rubbish: Write(name, "\x01rubbish"); break;
        case Unread::APipe:
            fs::create_directories(Data);
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
            break;
        case Unread::LargerThanAnySave:
            // Mostly a hole, so that it takes no room; it is never read.
            Write(name, whole);
            fs::resize_file(file, uintmax_t{17} << 20);
            break;
        case Unread::ProgressAsANumber: Write(name, R"({"progress":12})"); break;
        case Unread::ProgressNotJson: Write(name, StoreOf("{ damaged")); break;
        case Unread::Missing: break;
        case Unread::ALoopOfLinks: Link(name, name); break;
        case Unread::NoValues: Write(name, "{}"); break;
        case Unread::AnEmptyProgress: Write(name, R"({"progress":"{}"})"); break;
        }
    }

    /// Whether a file so damaged is kept once another copy serves: one that holds no game is written over as a missing
    /// one is written.
    static bool IsKept(Unread damage) {
        return damage != Unread::Missing && damage != Unread::NoValues && damage != Unread::AnEmptyProgress;
    }

    /// What the folder holds, by name: the bytes of each regular file, where each link leads, or the kind of file.
    std::map<std::string, std::string> Contents() const {
        std::map<std::string, std::string> contents;
        for (const std::string& name : Names()) {
            const fs::file_status status = fs::symlink_status(Data / name);
            contents[name] = fs::is_symlink(status) ? "link to " + fs::read_symlink(Data / name).string()
                             : fs::is_regular_file(status)
                                 ? fmt::format("{0} bytes: {1}", fs::file_size(Data / name),
                                               fs::file_size(Data / name) < (1 << 20) ? Read(name) : std::string())
                                 : "no regular file";
        }
        return contents;
    }
};

// Where neither copy can be read, the whole store that a killed write of this machine left is a copy too: the latest
// game among such temporaries serves, each damaged copy is kept, and only then do the temporaries go. An earlier save
// of the game that serves goes with them, but one of another game, as a swap leaves it, is kept as any copy is.
TEST_P(GameItselfNoCopyTest, ATemporaryThatHoldsAWholeStoreServes) {
    RecordTime("2027-01-06T00:00:00Z");
    Lay("preferences.json", GetParam().Store);
    Lay("preferences.spare.json", GetParam().Spare);
    const std::string latest = StoreOf(MidGameAt("2027-01-05T10:00:00Z"));
    Write(Temporary("later1"), latest);
    Write(Temporary("early1"), StoreOf(MidGameAt("2027-01-05T09:00:00Z", [](nlohmann::ordered_json& progress) {
              progress["Battles"]["BattleLevel"] = 10;
          })));
    const std::string another = StoreOf(MidGameAt("2027-01-05T08:00:00Z", [](nlohmann::ordered_json& progress) {
        progress["Player"]["RegistrationDate"] = "2026-06-01T00:00:00Z";
        progress["Battles"]["BattleLevel"] = 7;
    }));
    Write(Temporary("other1"), another);
    Write(Temporary("cutoff"), latest.substr(0, latest.size() / 2));

    const Run run = Play();
    ExpectCleanRun(run);
    EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
    EXPECT_EQ(StageIn(Read("preferences.spare.json")), 12);
    EXPECT_THAT(run.Output, HasSubstr("'" + (Data / Temporary("later1")).string() +
                                      "', which a write that was cut "
                                      "short left, holds a whole one and serves in their place"));
    // The damaged store is kept first, before the save; the other game's temporary once the store holds it.
    const int count = IsKept(GetParam().Store) ? 2 : 1;
    const std::string kept = fmt::format("preferences.json.damaged-{0}", count);
    EXPECT_EQ(Read(kept), another) << run.Output;
    EXPECT_EQ(CountOf(run.Output, (Data / kept).string()), 1) << run.Output;
    if (IsKept(GetParam().Store))
        EXPECT_TRUE(fs::exists(fs::symlink_status(Data / "preferences.json.damaged-1"))) << run.Output;
    EXPECT_FALSE(fs::exists(fs::symlink_status(Data / fmt::format("preferences.json.damaged-{0}", count + 1))))
        << run.Output;
    EXPECT_EQ(fs::exists(fs::symlink_status(Data / "preferences.spare.json.damaged-1")), IsKept(GetParam().Spare))
        << run.Output;
    for (const char* letters : {"later1", "early1", "other1", "cutoff"})
        EXPECT_FALSE(fs::exists(Data / Temporary(letters))) << letters;
}

// A link that bears the name of a temporary of this machine is no write's: the game that it leads to, however late,
// does not serve in place of the one that a killed write left, and it is left as it is, as what it leads to.
TEST_F(GameItselfNoCopyTest, ALinkNamedAsATemporaryIsNoCopy) {
    RecordTime("2027-01-06T00:00:00Z");
    Lay("preferences.json", Unread::Rubbish);
    Write(Temporary("whole1"), StoreOf(MidGameAt("2027-01-05T09:00:00Z")));
    const std::string theirs = StoreOf(MidGameAt(
        "2027-01-05T10:00:00Z", [](nlohmann::ordered_json& progress) { progress["Battles"]["BattleLevel"] = 10; }));
    Write("../theirs.json", theirs);
    Link(Temporary("link01"), Folder / "theirs.json");

    const Run run = Play();
    ExpectCleanRun(run);
    EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
    EXPECT_THAT(run.Output, HasSubstr("'" + (Data / Temporary("whole1")).string() + "', which a write"));
    EXPECT_TRUE(fs::is_symlink(Data / Temporary("link01")));
    EXPECT_EQ(Read("../theirs.json"), theirs);
}

// Beside a store that serves, a temporary of its own game is a write that was cut short, however late, and goes as
// it does when a write is killed; one that holds another game's whole store, as what a swap took out of the store
// when the write was killed, is a copy: kept once, and told, before the temporaries go.
TEST_F(GameItselfNoCopyTest, ATemporaryOfAnotherGameBesideAStoreThatServesIsKept) {
    RecordTime("2027-01-06T00:00:00Z");
    const std::string store = StoreOf(MidGameAt("2027-01-05T10:00:00Z"));
    Write("preferences.json", store);
    Write("preferences.spare.json", store);
    const std::string theirs = StoreOf(MidGameAt("2027-01-05T08:00:00Z", [](nlohmann::ordered_json& progress) {
        progress["Player"]["RegistrationDate"] = "2026-06-01T00:00:00Z";
        progress["Battles"]["BattleLevel"] = 7;
    }));
    Write(Temporary("theirs"), theirs);
    const std::string later = StoreOf(MidGameAt(
        "2027-01-05T11:00:00Z", [](nlohmann::ordered_json& progress) { progress["Battles"]["BattleLevel"] = 13; }));
    Write(Temporary("later1"), later);
    Write(Temporary("spare1", "preferences.spare.json"), later);
    Write(Temporary("cutoff"), later.substr(0, later.size() / 2));

    const Run run = Play();
    ExpectCleanRun(run);
    EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
    EXPECT_EQ(Read("preferences.json.damaged-1"), theirs) << run.Output;
    EXPECT_EQ(CountOf(run.Output, (Data / "preferences.json.damaged-1").string()), 1) << run.Output;
    EXPECT_EQ(CountOf(run.Output, "[Preferences]"), 1) << run.Output;
    for (const std::string& name : Names())
        EXPECT_TRUE(name.find(".tmp-") == std::string::npos && name != "preferences.json.damaged-2" &&
                    name != "preferences.spare.json.damaged-1")
            << name;
}

// A temporary that a writer still holds is no leftover, whatever it holds: another game's write on a shared store, or
// what a swap took out, which its game holds until it keeps it. It is neither kept nor removed, nor does it serve.
TEST_F(GameItselfNoCopyTest, ATemporaryThatAWriterHoldsIsNoLeftover) {
    RecordTime("2027-01-06T00:00:00Z");
    const std::string theirs = StoreOf(MidGameAt("2027-01-05T08:00:00Z", [](nlohmann::ordered_json& progress) {
        progress["Player"]["RegistrationDate"] = "2026-06-01T00:00:00Z";
        progress["Battles"]["BattleLevel"] = 7;
    }));
    for (const bool isStoreWhole : {true, false}) {
        SCOPED_TRACE(isStoreWhole);
        for (const std::string& name : Names())
            fs::remove_all(Data / name);
        RecordTime("2027-01-06T00:00:00Z");
        const std::string store = StoreOf(MidGameAt("2027-01-05T10:00:00Z"));
        Write("preferences.json", isStoreWhole ? store : "{ cut");
        Write("preferences.spare.json", isStoreWhole ? store : "{ cut");
        Write(Temporary("held01"), theirs);
        const host::Descriptor writer(open((Data / Temporary("held01")).c_str(), O_RDONLY | O_CLOEXEC));
        ASSERT_EQ(flock(writer.Get(), LOCK_EX), 0);

        const Run run = isStoreWhole ? Play() : PlayAStartThatStops();
        EXPECT_EQ(Read(Temporary("held01")), theirs) << run.Output;
        EXPECT_EQ(run.Output.find("held01"), std::string::npos) << run.Output;
        for (const std::string& name : Names())
            EXPECT_EQ(name.find(".damaged-"), std::string::npos) << name << "\n" << run.Output;
        if (isStoreWhole) {
            ExpectCleanRun(run);
            EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
        } else {
            ExpectStoppedStart(run, 1);
            EXPECT_EQ(Read("preferences.json"), "{ cut");
        }
    }
}

// Where no copy at all can be read, whatever the damage, the start stops and changes nothing: a temporary cut short
// holds no whole store, and stays, with every other file as it was. Nobody can close its window unseen, so it ends,
// failed.
TEST_P(GameItselfNoCopyTest, WithNoWholeTemporaryTheStartStopsAndChangesNothing) {
    Lay("preferences.json", GetParam().Store);
    Lay("preferences.spare.json", GetParam().Spare);
    const std::string whole = StoreOf(MidGame());
    Write(Temporary("cutoff"), whole.substr(0, whole.size() / 2));
    // Nor are those of the installation's own files and of a kept copy removed, which no writer holds either.
    for (const char* name : {"clock.json", "installation.key", "session.json", "preferences.json.damaged-1"})
        Write(Temporary("Ab12Cd", name), "{");
    Write("lock", "");
    const std::map<std::string, std::string> before = Contents();

    const Run run = PlayAStartThatStops();
    EXPECT_THAT(run.Output, HasSubstr("It has been left untouched"));
    ExpectStoppedStart(run, 1);
    EXPECT_EQ(Contents(), before) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(
    GameItself, GameItselfNoCopyTest,
    ::testing::Values(NoCopy{"CutShortBesideCutShort", Unread::CutShort, Unread::CutShort},
                      NoCopy{"RubbishBesideMissing", Unread::Rubbish, Unread::Missing},
                      NoCopy{"APipeBesideALoopOfLinks", Unread::APipe, Unread::ALoopOfLinks},
                      NoCopy{"LargerThanAnySaveBesideRubbish", Unread::LargerThanAnySave, Unread::Rubbish},
                      NoCopy{"ProgressAsANumberBesideMissing", Unread::ProgressAsANumber, Unread::Missing},
                      NoCopy{"ProgressAsANumberBesideCutShort", Unread::ProgressAsANumber, Unread::CutShort},
                      NoCopy{"ProgressNotJsonBesideRubbish", Unread::ProgressNotJson, Unread::Rubbish},
                      NoCopy{"ProgressNotJsonBesideMissing", Unread::ProgressNotJson, Unread::Missing},
                      NoCopy{"NoValuesBesideCutShort", Unread::NoValues, Unread::CutShort},
                      NoCopy{"AnEmptyProgressBesideAPipe", Unread::AnEmptyProgress, Unread::APipe},
                      NoCopy{"RubbishBesideNoValues", Unread::Rubbish, Unread::NoValues},
                      NoCopy{"ProgressNotJsonBesideAnEmptyProgress", Unread::ProgressNotJson, Unread::AnEmptyProgress}),
    [](const auto& info) { return std::string(info.param.Name); });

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
