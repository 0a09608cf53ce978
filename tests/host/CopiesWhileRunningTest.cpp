#include "engine/core/Fields.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "host/services/FilePreferences.h"
#include "host/services/Files.h"
#include "host/services/ServiceFaults.h"
#include "support/FileWatch.h"
#include "support/GameTest.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>

namespace tests {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using ::testing::HasSubstr;

/// The store and the lock as the running game writes them, while other programs change the files beside it.
class CopiesWhileRunningTest : public GameTest {
protected:
    CopiesWhileRunningTest() : Data(Folder / "device") {}
    ~CopiesWhileRunningTest() override { Logs.Clear(); }

    static IPreferences& Preferences() {
        auto& preferences = Platform::Get<IPreferences>();
        preferences.AllowWrites();
        return preferences;
    }

    /// A store of another game, whose "progress" is `progress`.
    static std::string StoreOf(const std::string& progress) {
        return ToJsonText(std::map<std::string, std::string>{{"progress", progress}});
    }

    /// Puts the text in place of the file as a tool that keeps folders in step does: a copy, then a rename.
    void PutInPlace(const fs::path& file, const std::string& text) const {
        const fs::path copy = Folder / "copy";
        host::WriteFileAtomically(copy, text);
        fs::rename(copy, file);
    }

    /// Whether a process holds the lock at `lock`, as a second game that starts there finds when it cannot take it.
    static bool IsHeld(const fs::path& lock) {
        const int other = open(lock.c_str(), O_RDWR | O_CLOEXEC);
        const bool isHeld = other >= 0 && flock(other, LOCK_EX | LOCK_NB) != 0;
        if (other >= 0)
            close(other);
        return isHeld;
    }

    int CountOf(LogLevel level, std::string_view part) const {
        return static_cast<int>(std::ranges::count_if(
            Logs.Messages(level), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    /// What the copies kept in the folder hold, as `<file>.damaged-N`.
    static std::multiset<std::string> KeptIn(const fs::path& folder) {
        std::multiset<std::string> kept;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                kept.insert(host::ReadFileIfExists(entry.path()).value_or(""));
        }
        return kept;
    }

    /// Runs `save`, during which `landing` is renamed over `over` as the write of the store is about to swap its
    /// temporary into place, as a tool that keeps folders in step may land a file in that very instant. What `save`
    /// gives; fails the test where no write of the store swapped.
    static bool LandingAsTheWriteSwaps(const fs::path& landing, const fs::path& over,
                                       const std::function<bool()>& save) {
        bool isLanded = false;
        engine::Local<host::ServiceFaults>().AsTheWriteSwaps = [&](const fs::path& file) {
            if (file.filename() == "preferences.json" && !std::exchange(isLanded, true))
                fs::rename(landing, over);
        };
        const bool isSaved = save();
        engine::Local<host::ServiceFaults>().AsTheWriteSwaps = {};
        EXPECT_TRUE(isLanded) << "no write of the store swapped";
        return isSaved;
    }

    /// Saves `ours` beside another game's store `theirs`, which is put in place of `over` before the save, or, where
    /// `isDuringTheWrite`, lands over it as the write of the store swaps. What the save gives.
    bool SaveBeside(const std::string& theirs, const fs::path& over, bool isDuringTheWrite, const std::string& ours) {
        const auto save = [&] { return Preferences().SetString("progress", ours); };
        if (!isDuringTheWrite) {
            PutInPlace(over, theirs);
            return save();
        }
        const fs::path landing = Folder / "landing";
        std::ofstream(landing, std::ios::binary) << theirs;
        return LandingAsTheWriteSwaps(landing, over, save);
    }

    /// The day that the installation's time has reached: a later one lies beyond it, as a game's whose clock runs
    /// ahead.
    static constexpr int Today = 100;

    /// Judges a progress of the form "<game> <day>", each day later than the one before; "<game>" alone tells no time.
    /// One that ends in " lost" lost something to its reading.
    static void JudgeGamesByDay() {
        Preferences().Judge("progress", [](const std::string& text) {
            const size_t space = text.find(' ');
            if (space == std::string::npos)
                return Verdict{.Game = text};
            const int day = std::stoi(text.substr(space + 1));
            constexpr int DaysInAMonth = 28;
            const DateTime time = DateTime::FromParts(2027, 1 + (day - 1) / DaysInAMonth, 1 + (day - 1) % DaysInAMonth);
            Verdict verdict{.Game = text.substr(0, space), .Time = time, .TimeAsSaved = time};
            if (day > Today)
                verdict.Time.reset();
            if (text.ends_with(" lost"))
                verdict.Lost = {"Champions"};
            return verdict;
        });
    }

    /// Saves while `theirs` lands over the store as its write swaps, renamed there from a file that `beforehand` may
    /// give to another program first, as one that links it or still writes it.
    void SaveAsItLands(const std::string& theirs, const std::function<void(const fs::path&)>& beforehand = {}) {
        const fs::path landing = Folder / "landing";
        std::ofstream(landing, std::ios::binary) << theirs;
        if (beforehand)
            beforehand(landing);
        const std::string ours = fmt::format("ours {0}", ++Saves % Today + 1);
        EXPECT_TRUE(LandingAsTheWriteSwaps(landing, Data / "preferences.json",
                                           [&] { return Preferences().SetString("progress", ours); }));
        EXPECT_EQ(host::ReadFileIfExists(Data / "preferences.json"), StoreOf(ours));
    }

    const fs::path Data;
    int Saves = 0;
};

TEST_F(CopiesWhileRunningTest, AnotherGamePutInPlaceOfACopyIsKeptOnceBeforeTheNextSave) {
    const fs::path store = Data / "preferences.json";
    const fs::path spare = Data / "preferences.spare.json";
    const fs::path elsewhere = Folder / "elsewhere/preferences.json";
    struct Case {
        const char* what;
        std::function<void()> change;
        /// Where each other game is kept, with the progress it held.
        std::vector<std::pair<fs::path, std::string>> kept;
    };
    const std::vector<Case> cases{
        {"over the store",
         [&] { PutInPlace(store, StoreOf("other")); },
         {{Data / "preferences.json.damaged-1", "other"}}},
        {"over the spare",
         [&] { PutInPlace(spare, StoreOf("other")); },
         {{Data / "preferences.spare.json.damaged-1", "other"}}},
        {"over both",
         [&] {
             PutInPlace(store, StoreOf("other"));
             PutInPlace(spare, StoreOf("another"));
         },
         {{Data / "preferences.json.damaged-1", "other"}, {Data / "preferences.spare.json.damaged-1", "another"}}},
        {"written into the store in place",
         [&] { std::ofstream(store, std::ios::binary | std::ios::trunc) << StoreOf("other"); },
         {{Data / "preferences.json.damaged-1", "other"}}},
        // That folder's only copy would be written over, so it is kept as a copy beside the link, which stays one.
        {"the store made a link to another folder's store",
         [&] {
             fs::create_directories(elsewhere.parent_path());
             host::WriteFileAtomically(elsewhere, StoreOf("other"));
             fs::remove(store);
             fs::create_symlink(elsewhere, store);
         },
         {{Data / "preferences.json.damaged-1", "other"}}},
    };
    for (const auto& [what, change, kept] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(Folder / "elsewhere");
        // A copy kept by an earlier case under either name would hold the other game already.
        for (const auto& file : {store, spare})
            fs::remove(file.string() + ".damaged-1");
        ASSERT_TRUE(Preferences().SetString("progress", fmt::format("ours before {0}", what)));
        Logs.Clear();

        change();
        ASSERT_TRUE(Preferences().SetString("progress", "ours"));
        for (const auto& [file, progress] : kept)
            EXPECT_EQ(host::ReadFileIfExists(file), StoreOf(progress)) << file;
        EXPECT_EQ(host::ReadFileIfExists(store), StoreOf("ours"));
        EXPECT_EQ(host::ReadFileIfExists(spare), StoreOf("ours"));
        ASSERT_TRUE(Preferences().SetString("progress", "ours again"));
        EXPECT_EQ(CountOf(LogLevel::Error, "holds what this game never read or wrote there"),
                  static_cast<int>(kept.size()));
        EXPECT_FALSE(fs::exists(Data / "preferences.json.damaged-2")) << "each is kept once";
        EXPECT_FALSE(fs::exists(Data / "preferences.spare.json.damaged-2")) << "each is kept once";
        if (fs::is_symlink(store)) {
            EXPECT_EQ(host::ReadFileIfExists(elsewhere), StoreOf("ours again"));
            fs::remove(store);
        }
    }
}

// A tool that keeps folders in step writes another game's store into the file that the store links to, in place and
// slowly, while the game saves: what is kept is that game's whole store, as the tool ends it, not the half read.
TEST_F(CopiesWhileRunningTest, AStoreWrittenInPlaceThroughALinkAsTheGameSavesIsKeptWholeAsItEnds) {
    const fs::path store = Data / "preferences.json";
    const fs::path elsewhere = Folder / "elsewhere/preferences.json";
    ASSERT_TRUE(Preferences().SetString("progress", "ours"));
    fs::create_directories(elsewhere.parent_path());
    fs::copy_file(store, elsewhere);
    fs::remove(store);
    fs::create_symlink(elsewhere, store);
    ASSERT_TRUE(Preferences().SetString("progress", "ours again"));
    Logs.Clear();

    const std::string theirs = StoreOf(std::string(4096, 't'));
    const int tool = open(elsewhere.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    ASSERT_GE(tool, 0);
    ASSERT_EQ(write(tool, theirs.data(), theirs.size() / 2), static_cast<ssize_t>(theirs.size() / 2));
    ASSERT_TRUE(Preferences().SetString("progress", "ours at last"));
    const std::string rest = theirs.substr(theirs.size() / 2);
    ASSERT_EQ(write(tool, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
    close(tool);

    EXPECT_EQ(host::ReadFileIfExists(Data / "preferences.json.damaged-1"), theirs);
    EXPECT_FALSE(fs::exists(Data / "preferences.json.damaged-2")) << "it is kept once";
    EXPECT_TRUE(fs::is_symlink(store));
    EXPECT_EQ(host::ReadFileIfExists(elsewhere), StoreOf("ours at last"));
    EXPECT_EQ(CountOf(LogLevel::Error, "holds what this game never read or wrote there"), 1);
}

// The file that a damaged store links to is replaced after the start read it, before the first save: both what the
// start read and what took its place are kept, each once. What took its place is decided on as every other copy.
TEST_F(CopiesWhileRunningTest, ALinkedStoreReplacedAfterTheStartReadItKeepsBothWhatWasReadAndWhatCame) {
    const fs::path folder = Folder / "linked";
    const fs::path elsewhere = Folder / "elsewhere/preferences.json";
    struct Case {
        const char* what;
        /// Kept by an earlier run.
        std::optional<std::string> keptBefore;
    };
    const std::vector<Case> cases{
        {"what took its place is kept nowhere yet", std::nullopt},
        {"what took its place is kept already", StoreOf("other")},
    };
    for (const auto& [what, keptBefore] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(folder);
        fs::remove_all(elsewhere.parent_path());
        fs::create_directories(folder);
        fs::create_directories(elsewhere.parent_path());
        host::WriteFileAtomically(elsewhere, "{ damaged");
        fs::create_symlink(elsewhere, folder / "preferences.json");
        host::WriteFileAtomically(folder / "preferences.spare.json", StoreOf("ours"));
        if (keptBefore)
            host::WriteFileAtomically(folder / "preferences.json.damaged-1", *keptBefore);
        auto preferences = std::make_unique<host::FilePreferences>(folder);
        PutInPlace(elsewhere, StoreOf("other"));
        preferences->AllowWrites();
        ASSERT_TRUE(preferences->SetString("progress", "ours, later"));

        EXPECT_EQ(KeptIn(folder), (std::multiset<std::string>{"{ damaged", StoreOf("other")}));
        EXPECT_EQ(host::ReadFileIfExists(elsewhere), StoreOf("ours, later"));
        ASSERT_TRUE(preferences->SetString("progress", "ours, later still"));
        EXPECT_EQ(KeptIn(folder), (std::multiset<std::string>{"{ damaged", StoreOf("other")}));
    }
}

// Another game's save lands over the store in the instant after the look before a save read its earlier one, before
// that is kept: the tool replaced what was read itself, and what took its place is decided on as every other copy, so
// that its game is kept once, as its latest save.
TEST_F(CopiesWhileRunningTest, ASaveLandingBetweenTheLookAndTheKeepingIsDecidedOnAsEveryOtherCopy) {
    const fs::path store = Data / "preferences.json";
    JudgeGamesByDay();
    ASSERT_TRUE(Preferences().SetString("progress", "ours 1"));
    PutInPlace(store, StoreOf("theirs 1"));
    bool isLanded = false;
    Faults().AsACopyTakesItsName = [&](const fs::path&) {
        if (!std::exchange(isLanded, true))
            PutInPlace(store, StoreOf("theirs 2"));
    };
    ASSERT_TRUE(Preferences().SetString("progress", "ours 2"));
    Faults().AsACopyTakesItsName = {};
    ASSERT_TRUE(isLanded);
    EXPECT_EQ(KeptIn(Data), std::multiset<std::string>{StoreOf("theirs 2")});
    PutInPlace(store, StoreOf("theirs 3"));
    ASSERT_TRUE(Preferences().SetString("progress", "ours 3"));
    EXPECT_EQ(KeptIn(Data), std::multiset<std::string>{StoreOf("theirs 3")});
    EXPECT_EQ(host::ReadFileIfExists(store), StoreOf("ours 3"));
    Logs.Clear();
}

// Another game's saves land over the store and the spare before each save of this one, as when two games share a synced
// store. Each game is kept once: of two saves of one game, one that began at the same moment and whose game's time is
// strictly earlier gives way to the later once that is kept, under either name, and is not kept after it. A copy
// whose time says nothing, or another game's, stays.
TEST_F(CopiesWhileRunningTest, AnotherGamesSavesKeepOneCopyOfEachGame) {
    const fs::path store = Data / "preferences.json";
    const fs::path spare = Data / "preferences.spare.json";
    JudgeGamesByDay();
    ASSERT_TRUE(Preferences().SetString("progress", "ours 1"));
    // Kept by earlier runs: an earlier save of their game, their save that tells no time, and a third game's.
    host::WriteFileAtomically(Data / "preferences.spare.json.damaged-4", StoreOf("theirs 1"));
    host::WriteFileAtomically(Data / "preferences.spare.json.damaged-5", StoreOf("theirs"));
    host::WriteFileAtomically(Data / "preferences.json.damaged-7", StoreOf("third 9"));
    for (const std::string& theirs : {"theirs 2", "theirs 3", "theirs 5", "theirs 4"}) {
        PutInPlace(store, StoreOf(theirs));
        PutInPlace(spare, StoreOf(theirs));
        ASSERT_TRUE(Preferences().SetString("progress", "ours, after " + theirs));
        EXPECT_EQ(host::ReadFileIfExists(store), StoreOf("ours, after " + theirs));
    }
    EXPECT_EQ(KeptIn(Data), (std::multiset<std::string>{StoreOf("theirs 5"), StoreOf("theirs"), StoreOf("third 9")}));
    EXPECT_EQ(CountOf(LogLevel::Error, "holds what this game never read or wrote there"), 8);
    EXPECT_EQ(CountOf(LogLevel::Error, "A later save of its game is kept beside it already"), 2);
    EXPECT_EQ(CountOf(LogLevel::Warning, "which gives way to it and is removed"), 3);
    Logs.Clear();
}

// As above, but the other game's saves land while this one writes, renamed over the spare as the store's write swaps:
// what comes out of the write is judged as what a look before it finds. A copy kept already under
// the store's name is not kept again under the spare's, an earlier save of a game kept already is not kept, and a later
// one takes the earlier one's place. The look before a save knows the copies that writes kept.
TEST_F(CopiesWhileRunningTest, AnotherGamesSavesLandingDuringWritesKeepOneCopyOfEachGame) {
    const fs::path store = Data / "preferences.json";
    const fs::path spare = Data / "preferences.spare.json";
    JudgeGamesByDay();
    ASSERT_TRUE(Preferences().SetString("progress", "ours 1"));
    struct Landing {
        const char* theirs;
        bool isDuringTheWrite;
    };
    const std::vector<Landing> landings{
        {"theirs 2", false}, {"theirs 2", true}, {"theirs 3", true},
        {"theirs 1", true},  {"theirs 4", true}, {"theirs 4", false},
    };
    int during = 0;
    for (size_t step = 0; step < landings.size(); ++step) {
        const auto& [theirs, isDuringTheWrite] = landings[step];
        SCOPED_TRACE(fmt::format("{0}{1}", theirs, isDuringTheWrite ? " during the write" : " before the save"));
        const std::string ours = fmt::format("ours, save {0}", step);
        // During the write, the other game's save lands over the spare as the store's write swaps, after the look at
        // the spare.
        ASSERT_TRUE(SaveBeside(StoreOf(theirs), isDuringTheWrite ? spare : store, isDuringTheWrite, ours));
        if (!isDuringTheWrite)
            continue;
        ++during;
        EXPECT_EQ(host::ReadFileIfExists(spare), StoreOf(ours));
    }
    EXPECT_EQ(KeptIn(Data), std::multiset<std::string>{StoreOf("theirs 4")});
    EXPECT_EQ(CountOf(LogLevel::Error, "As this game wrote"), during) << "each landing is met by the write";
    EXPECT_EQ(CountOf(LogLevel::Error, "What it holds is kept beside it already"), 2);
    EXPECT_EQ(CountOf(LogLevel::Error, "A later save of its game is kept beside it already"), 1);
    EXPECT_EQ(CountOf(LogLevel::Warning, "which gives way to it and is removed"), 2);
    Logs.Clear();
}

// Whatever lands in place of the store the instant its write swaps is decided on as every copy that a look finds: kept
// once, as it ends up, unless that very copy or a later save of its game is kept already; the earlier saves of its game
// then give way, where they still hold what was kept. No short cut lets one go unjudged.
TEST_F(CopiesWhileRunningTest, WhatLandsAsTheWriteSwapsIsDecidedAsEveryOtherCopy) {
    int writer = -1;
    struct Case {
        const char* what;
        /// Copies kept by an earlier run, as `damaged-1` and on.
        std::vector<std::string> keptBefore;
        std::function<void()> play;
        std::multiset<std::string> kept;
    };
    const std::vector<Case> cases{
        // The tool gives the copy a name of its own before it renames it into place, and removes that name after.
        {"a copy that the tool links under a name of its own",
         {},
         [&] {
             SaveAsItLands(StoreOf("theirs"),
                           [&](const fs::path& landing) { fs::create_hard_link(landing, Folder / "tools"); });
             fs::remove(Folder / "tools");
         },
         {StoreOf("theirs")}},
        // Another program empties the store and writes its copy in, slowly: nothing empty is kept already, so it is
        // kept under a name where the program finishes it.
        {"an empty copy beside an empty kept one, which its writer finishes once it is out",
         {""},
         [&] {
             SaveAsItLands("", [&](const fs::path& landing) { writer = open(landing.c_str(), O_WRONLY | O_CLOEXEC); });
             const std::string theirs = StoreOf("theirs");
             EXPECT_EQ(write(writer, theirs.data(), theirs.size()), static_cast<ssize_t>(theirs.size()));
             close(writer);
         },
         {"", StoreOf("theirs")}},
        {"a copy of the size of a kept one, with other bytes",
         {StoreOf("theirsA")},
         [&] { SaveAsItLands(StoreOf("theirsB")); },
         {StoreOf("theirsA"), StoreOf("theirsB")}},
        // The player's own bytes are no earlier save of that game.
        {"a later save of a game whose kept copy the player changed since",
         {},
         [&] {
             SaveAsItLands(StoreOf("theirs 1"));
             std::ofstream(Data / "preferences.json.damaged-1", std::ios::binary | std::ios::trunc) << "mine";
             SaveAsItLands(StoreOf("theirs 2"));
         },
         {"mine", StoreOf("theirs 2")}},
        {"a later save whose reading lost something, beside a whole earlier one",
         {},
         [&] {
             SaveAsItLands(StoreOf("theirs 1"));
             SaveAsItLands(StoreOf("theirs 2 lost"));
         },
         {StoreOf("theirs 1"), StoreOf("theirs 2 lost")}},
        {"saves of a game whose clock runs ahead",
         {},
         [&] {
             for (const int day : {Today + 10, Today + 11, Today + 10})
                 SaveAsItLands(StoreOf(fmt::format("theirs {0}", day)));
         },
         {StoreOf(fmt::format("theirs {0}", Today + 11))}},
        // A time beyond the installation's tells nothing against one within it.
        {"saves of a game within the installation's time beside ones beyond it",
         {StoreOf(fmt::format("theirs {0}", Today + 1))},
         [&] {
             for (const int day : {5, Today + 10, 6, 4, Today + 11})
                 SaveAsItLands(StoreOf(fmt::format("theirs {0}", day)));
         },
         {StoreOf("theirs 6"), StoreOf(fmt::format("theirs {0}", Today + 11))}},
    };
    for (const auto& [what, keptBefore, play, kept] : cases) {
        SCOPED_TRACE(what);
        for (const auto& entry : fs::directory_iterator(Data)) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                fs::remove(entry.path());
        }
        for (size_t number = 0; number < keptBefore.size(); ++number)
            host::WriteFileAtomically(Data / fmt::format("preferences.json.damaged-{0}", number + 1),
                                      keptBefore[number]);
        // As at a start, the kept copies are looked through anew.
        JudgeGamesByDay();
        Logs.Clear();
        play();
        EXPECT_EQ(KeptIn(Data), kept);
        // The look before the next save knows what the writes kept.
        ASSERT_TRUE(Preferences().SetString("progress", "ours 1"));
        EXPECT_EQ(KeptIn(Data), kept);
    }
    Logs.Clear();
}

// Two other games save in turn on one synced store, one of them on a clock that runs ahead of this installation's,
// while this game saves too: each of their saves lands over the store or the spare before a save or as the store's
// write swaps, and a sync tool that has not caught up puts an older one back now and then. Each game is kept once, as
// its latest save, and no save of theirs is lost unless a later one of its game is kept.
TEST_F(CopiesWhileRunningTest, RandomRunsOfGamesWhoseClocksRunApartKeepEachGameOnce) {
    const fs::path store = Data / "preferences.json";
    const fs::path spare = Data / "preferences.spare.json";
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(fmt::format("seed {0}", seed));
        for (const auto& entry : fs::directory_iterator(Data)) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                fs::remove(entry.path());
        }
        JudgeGamesByDay();
        Logs.Clear();
        std::mt19937 random(seed);
        // The games and the day each has reached: one within this installation's time, one beyond it.
        std::map<std::string, int> latest{{"within", 0}, {"ahead", Today}};
        std::string story;
        for (int step = 0; step < 25; ++step) {
            auto game = std::next(latest.begin(), static_cast<long>(random() % 2));
            const bool isPutBack = game->second - 1 > (game->first == "ahead" ? Today : 0) && random() % 5 == 0;
            const int day = isPutBack ? game->second - 1 : ++game->second;
            const std::string theirs = fmt::format("{0} {1}", game->first, day);
            const fs::path over = random() % 2 == 0 ? store : spare;
            const bool isDuringTheWrite = random() % 2 == 0;
            story += fmt::format(" {0} over {1}{2};", theirs, over.filename().string(),
                                 isDuringTheWrite ? " as the write swaps" : "");
            ASSERT_TRUE(SaveBeside(StoreOf(theirs), over, isDuringTheWrite, fmt::format("ours {0}", step % 9 + 1)))
                << story;
            std::multiset<std::string> expected;
            for (const auto& [name, reached] : latest) {
                if (reached > (name == "ahead" ? Today : 0))
                    expected.insert(StoreOf(fmt::format("{0} {1}", name, reached)));
            }
            ASSERT_EQ(KeptIn(Data), expected) << story;
        }
    }
    Logs.Clear();
}

// A judge that fails on a copy tells nothing of which game it holds, so the copy is kept as any other: whether a look
// before the save finds it or it lands in place of the store as the game writes it, and the saves go on.
TEST_F(CopiesWhileRunningTest, AnotherGamesCopyThatTheJudgeFailsOnIsKept) {
    const fs::path store = Data / "preferences.json";
    Preferences().Judge("progress", [](const std::string& text) {
        if (text.starts_with("theirs"))
            throw std::runtime_error("the judge fails on it");
        return Verdict{.Game = text};
    });
    ASSERT_TRUE(Preferences().SetString("progress", "ours"));
    for (const bool isDuringTheWrite : {false, true}) {
        SCOPED_TRACE(isDuringTheWrite ? "landing during the write" : "found before the save");
        const std::string theirs = StoreOf(isDuringTheWrite ? "theirs, landing" : "theirs, found");
        const std::string ours = isDuringTheWrite ? "ours, after the landing" : "ours, after the look";
        bool isSaved = false;
        EXPECT_NO_THROW(isSaved = SaveBeside(theirs, store, isDuringTheWrite, ours));
        EXPECT_TRUE(isSaved);
        EXPECT_TRUE(KeptIn(Data).contains(theirs)) << "their store went unkept";
        EXPECT_EQ(host::ReadFileIfExists(store), StoreOf(ours));
    }
    EXPECT_EQ(KeptIn(Data), (std::multiset<std::string>{StoreOf("theirs, found"), StoreOf("theirs, landing")}));
    EXPECT_EQ(CountOf(LogLevel::Error, "holds what this game never read or wrote there"), 2);
    Logs.Clear();
}

// On a disk that stamps files to the second, as some do, another game's store written in place of ours within the
// second of our write, and of just its size, bears our write's stamp: it is still read before it goes, and so kept.
TEST_F(CopiesWhileRunningTest, AStoreWrittenInPlaceWithinTheStampOfOurWriteIsKept) {
    const fs::path disk = Folder / "by-the-second";
    const fs::path image = Folder / "disk.img";
    fs::create_directories(disk);
    {
        std::ofstream(image).put('\0');
    }
    fs::resize_file(image, uintmax_t{8} << 20);
    // Inodes of 128 bytes have room for whole seconds only.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        std::system(fmt::format("mkfs.ext4 -q -F -I 128 '{0}' >/dev/null 2>&1", image.string()).c_str()) != 0 ||
        std::system(fmt::format("mount -o loop '{0}' '{1}' >/dev/null 2>&1", image.string(), disk.string()).c_str()) !=
            0)
        GTEST_SKIP() << "no disk that stamps to the second can be made here";
    const fs::path store = disk / "preferences.json";
    // Nothing is kept beside it, so only what the write knew there may go.
    const host::KeptBeside isKept{.Holds = [](const std::string&) { return false; }};
    host::WrittenStamps written;
    bool isWithinTheSecond = false;
    for (int turn = 0; turn < 10 && !isWithinTheSecond; ++turn) {
        const std::string ours = StoreOf(fmt::format("ours {0}", turn));
        host::WriteFileOverKnown(store, ours, host::ReadFileIfExists(store), isKept, written);
        // Ours and theirs are the same size; a turn that met a new second tells nothing, and is made again.
        const std::string theirs = StoreOf(fmt::format("them {0}", turn));
        struct stat before{};
        struct stat after{};
        ASSERT_EQ(stat(store.c_str(), &before), 0);
        const int tool = open(store.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        ASSERT_GE(tool, 0);
        ASSERT_EQ(write(tool, theirs.data(), theirs.size()), static_cast<ssize_t>(theirs.size()));
        close(tool);
        ASSERT_EQ(stat(store.c_str(), &after), 0);
        isWithinTheSecond =
            before.st_mtim.tv_sec == after.st_mtim.tv_sec && before.st_mtim.tv_nsec == 0 && after.st_mtim.tv_nsec == 0;
        const std::optional<fs::path> kept =
            host::WriteFileOverKnown(store, StoreOf("ours again"), ours, isKept, written);
        ASSERT_TRUE(kept.has_value()) << "their store went unkept";
        EXPECT_EQ(host::ReadFileIfExists(*kept), theirs);
        fs::remove(*kept);
    }
    umount2(disk.c_str(), MNT_DETACH);
    if (!isWithinTheSecond)
        GTEST_SKIP() << "no write landed within the second of ours";
}

TEST_F(CopiesWhileRunningTest, ACopyThatIsGoneOrKeptAlreadyIsWrittenWithoutAnotherCopy) {
    const fs::path store = Data / "preferences.json";
    ASSERT_TRUE(Preferences().SetString("progress", "ours"));
    fs::remove(store);
    fs::remove(Data / "preferences.spare.json");
    ASSERT_TRUE(Preferences().SetString("progress", "ours, later"));
    EXPECT_EQ(host::ReadFileIfExists(store), StoreOf("ours, later"));

    // A tool that keeps folders in step puts the other game back after every save: it is kept the first time only.
    for (int round = 0; round < 3; ++round) {
        PutInPlace(store, StoreOf("other"));
        ASSERT_TRUE(Preferences().SetString("progress", fmt::format("ours, round {0}", round)));
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Data))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"lock", "preferences.json", "preferences.json.damaged-1",
                                               "preferences.spare.json"}));
    EXPECT_EQ(host::ReadFileIfExists(Data / "preferences.json.damaged-1"), StoreOf("other"));
    EXPECT_EQ(CountOf(LogLevel::Error, "is kept beside it already"), 2);
}

// Kept once, however many tries a write that fails takes before it is mended, as on a full disk.
TEST_F(CopiesWhileRunningTest, AFileThatCannotBeReadInPlaceOfTheStoreIsSetAsideAsItStands) {
    const fs::path store = Data / "preferences.json";
    for (const bool isFull : {false, true}) {
        SCOPED_TRACE(isFull ? "on a full disk first" : "at once");
        ASSERT_TRUE(Preferences().SetString("progress", "ours"));
        fs::remove(Data / "preferences.json.damaged-1");
        Logs.Clear();
        // Larger than any save, so that it is never read; sparse, so that it takes no room.
        const fs::path huge = Folder / "huge";
        std::ofstream(huge).put('x');
        fs::resize_file(huge, host::LargestDataFile + 1);
        fs::rename(huge, store);
        Faults().DiskIsFull = isFull;
        for (int tries = 0; isFull && tries < 3; ++tries)
            EXPECT_FALSE(Preferences().SetString("progress", fmt::format("ours, try {0}", tries)));
        Faults().DiskIsFull = false;
        ASSERT_TRUE(Preferences().SetString("progress", "ours, later"));
        EXPECT_EQ(fs::file_size(Data / "preferences.json.damaged-1"), host::LargestDataFile + 1);
        EXPECT_FALSE(fs::exists(Data / "preferences.json.damaged-2"));
        EXPECT_EQ(host::ReadFileIfExists(store), StoreOf("ours, later"));
        EXPECT_EQ(CountOf(LogLevel::Error, "cannot be read, and this game never wrote what it holds"), 1);
    }
}

// Another game's copy is kept under a second name, while its own name still holds it: a write that fails, as on a
// full disk, leaves it in place, and the tries that follow keep it no second time.
TEST_F(CopiesWhileRunningTest, AnotherGamesCopyKeepsItsNameUntilAWriteTakesItsPlace) {
    const fs::path store = Data / "preferences.json";
    ASSERT_TRUE(Preferences().SetString("progress", "ours"));
    Logs.Clear();
    PutInPlace(store, StoreOf("other"));
    Faults().DiskIsFull = true;
    for (int tries = 0; tries < 3; ++tries) {
        EXPECT_FALSE(Preferences().SetString("progress", fmt::format("ours, try {0}", tries)));
        EXPECT_EQ(host::ReadFileIfExists(store), StoreOf("other")) << "the name never stands empty";
    }
    Faults().DiskIsFull = false;
    ASSERT_TRUE(Preferences().SetString("progress", "ours, later"));
    EXPECT_EQ(host::ReadFileIfExists(Data / "preferences.json.damaged-1"), StoreOf("other"));
    EXPECT_FALSE(fs::exists(Data / "preferences.json.damaged-2"));
    EXPECT_EQ(host::ReadFileIfExists(store), StoreOf("ours, later"));
    EXPECT_EQ(CountOf(LogLevel::Error, "holds what this game never read or wrote there"), 1);
}

// A store that is a link to one of the system's own files, which reads otherwise at every look and takes no write: the
// write fails before anything would replace what stands there, so nothing is kept anew at each try, and the failure is
// told once while the spare takes the saves.
TEST_F(CopiesWhileRunningTest, AStoreLinkedToAFileThatReadsOtherwiseAtEachLookAndTakesNoWriteIsNotKeptAtEachTry) {
    const fs::path store = Data / "preferences.json";
    const fs::path changing = "/proc/sys/kernel/random/uuid";
    if (host::ReadFileIfExists(changing) == host::ReadFileIfExists(changing))
        GTEST_SKIP() << "no file here reads otherwise at every look";
    ASSERT_TRUE(Preferences().SetString("progress", "ours"));
    Logs.Clear();
    fs::remove(store);
    fs::create_symlink(changing, store);
    for (int tries = 0; tries < 20; ++tries)
        EXPECT_FALSE(Preferences().SetString("progress", fmt::format("ours, try {0}", tries)));
    EXPECT_LE(KeptIn(Data).size(), size_t{1});
    EXPECT_EQ(json::Parse(host::ReadFileIfExists(Data / "preferences.spare.json").value_or("{}")).value("progress", ""),
              "ours, try 19");
    EXPECT_EQ(CountOf(LogLevel::Error, "Cannot write"), 1);
    EXPECT_LE(CountOf(LogLevel::Error, "is kept beside it"), 1);
    fs::remove(store);
    ASSERT_TRUE(Preferences().SetString("progress", "ours, once it is mended"));
    EXPECT_EQ(host::ReadFileIfExists(store), StoreOf("ours, once it is mended"));
    Logs.Clear();
}

// Random runs of saves while other programs put other games in place of the copies, by a rename or in place, link the
// store to another folder's, remove copies or make a write of the spare fail. No other game is ever written over
// before it is kept, and each is kept once.
TEST_F(CopiesWhileRunningTest, RandomRunsWriteOverNoGameUnkept) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
        // Every fourth run on a file system that cannot swap two files in one step, where a write is checked first.
        const bool canExchange = seed % 4 != 0;
        Faults().CannotExchange = !canExchange;
        SCOPED_TRACE(fmt::format("seed {0}{1}", seed, canExchange ? "" : ", no swaps"));
        const fs::path folder = Folder / "random";
        const fs::path elsewhere = Folder / "elsewhere";
        fs::remove_all(folder);
        fs::remove_all(elsewhere);
        fs::create_directories(folder);
        fs::create_directories(elsewhere);
        const fs::path store = folder / "preferences.json";
        const fs::path spare = folder / "preferences.spare.json";
        Logs.Clear();
        auto preferences = std::make_unique<host::FilePreferences>(folder);
        preferences->AllowWrites();

        std::mt19937 random(seed);
        std::vector<std::string> others;
        std::string story;
        for (int step = 0; step < 30; ++step) {
            const std::string other = fmt::format("other {0}.{1}", seed, step);
            const fs::path file = random() % 2 == 0 ? store : spare;
            switch (random() % 9) {
            case 0:
            case 1: {
                const bool spareFails = random() % 4 == 0;
                const fs::path held = Folder / "held-spare";
                if (spareFails) {
                    if (fs::exists(fs::symlink_status(spare)))
                        fs::rename(spare, held);
                    fs::create_directory(spare);
                }
                const std::string ours = fmt::format("ours {0}", step);
                const bool isWritten = preferences->SetString("progress", ours);
                if (spareFails) {
                    fs::remove(spare);
                    if (fs::exists(fs::symlink_status(held)))
                        fs::rename(held, spare);
                }
                story += fmt::format(" save{0};", spareFails ? " (spare fails)" : "");
                ASSERT_TRUE(isWritten) << story;
                ASSERT_EQ(host::ReadFileIfExists(store), StoreOf(ours)) << story;
                break;
            }
            case 2:
                PutInPlace(file, StoreOf(other));
                others.push_back(other);
                story += fmt::format(" {0} over {1};", other, file.filename().string());
                break;
            case 3:
                std::ofstream(file, std::ios::binary | std::ios::trunc) << StoreOf(other);
                others.push_back(other);
                story += fmt::format(" {0} into {1};", other, file.filename().string());
                break;
            case 4: {
                const fs::path target = elsewhere / fmt::format("{0}.json", step);
                host::WriteFileAtomically(target, StoreOf(other));
                fs::create_symlink(target, folder / "link");
                fs::rename(folder / "link", file);
                others.push_back(other);
                story += fmt::format(" {0} linked as {1};", other, file.filename().string());
                break;
            }
            case 5:
                fs::remove(file);
                story += fmt::format(" {0} removed;", file.filename().string());
                break;
            case 6: {
                // A save during which another game's copy is put in place, the moment the store's temporary appears.
                // Only a file system that swaps two files in one step can keep it.
                if (!canExchange)
                    break;
                const fs::path landing = Folder / "landing";
                std::ofstream(landing, std::ios::binary) << StoreOf(other);
                const fs::path written = host::LinkTarget(store);
                bool isWritten = false;
                {
                    const FileWatch watch(written.parent_path(), written.filename().string() + ".tmp-",
                                          [&](const std::string&) { fs::rename(landing, file); });
                    isWritten = preferences->SetString("progress", fmt::format("ours {0}", step));
                    for (int wait = 0; watch.Acted() == 0 && wait < 500; ++wait)
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    ASSERT_EQ(watch.Acted(), 1) << "the store's temporary never appeared:" << story;
                }
                others.push_back(other);
                story += fmt::format(" {0} over {1} during a save;", other, file.filename().string());
                ASSERT_TRUE(isWritten) << story;
                break;
            }
            default:
                // The same game put back again, as a sync tool that has not caught up does.
                if (!others.empty()) {
                    PutInPlace(file, StoreOf(others[random() % others.size()]));
                    story += fmt::format(" an earlier other over {0};", file.filename().string());
                }
                break;
            }
            // Every other game is still somewhere: in a copy, in another folder, or kept beside. What the other
            // programs themselves write over or remove is theirs to lose; the game's saves lose nothing.
            std::multiset<std::string> found;
            for (const fs::path& place : {folder, elsewhere}) {
                for (const auto& entry : fs::directory_iterator(place)) {
                    if (entry.is_regular_file())
                        found.insert(
                            json::Parse(host::ReadFileIfExists(entry.path()).value_or("{}")).value("progress", ""));
                }
            }
            if (!story.ends_with("save;") && !story.ends_with("(spare fails);"))
                std::erase_if(others, [&](const std::string& kept) { return !found.contains(kept); });
            for (const std::string& kept : others)
                ASSERT_TRUE(found.contains(kept)) << kept << " is lost:" << story;
        }
        // Each is kept once, and told once.
        int keptCount = 0;
        for (const auto& entry : fs::directory_iterator(folder))
            keptCount += entry.path().filename().string().find(".damaged-") != std::string::npos ? 1 : 0;
        EXPECT_EQ(CountOf(LogLevel::Error, "' is kept beside it as '"), keptCount) << story;
        std::set<std::string> keptTexts;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                keptTexts.insert(entry.path().stem().string() + host::ReadFileIfExists(entry.path()).value_or(""));
        }
        EXPECT_EQ(static_cast<int>(keptTexts.size()), keptCount) << "a copy kept twice beside one file:" << story;
    }
    Faults().CannotExchange = false;
}

/// What each copy kept in the folder holds, as `<file>.damaged-N`: its bytes, or what it is where it is no small file.
std::multiset<std::string> KeptCopiesIn(const fs::path& folder) {
    std::multiset<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged-") == std::string::npos || name.find(".tmp-") != std::string::npos)
            continue;
        const fs::file_status status = fs::symlink_status(entry.path());
        if (!fs::is_regular_file(status))
            kept.insert(fs::is_directory(status) ? "a folder" : "no regular file");
        else if (fs::file_size(entry.path()) > (1U << 20))
            kept.insert(fmt::format("{0} bytes", fs::file_size(entry.path())));
        else
            kept.insert(host::ReadFileIfExists(entry.path()).value_or(""));
    }
    return kept;
}

// Another keeping, as of another installation that shares the folder, takes the very name that this one chose in the
// instant before this one takes it: this one takes the next, and neither copy replaces the other, however it is kept,
// and whether or not the file system can rename without replacing.
TEST_F(CopiesWhileRunningTest, TwoKeepingsThatChooseOneNameKeepBothCopies) {
    const fs::path folder = Folder / "shared";
    const fs::path store = folder / "preferences.json";
    const fs::path spare = folder / "preferences.spare.json";
    const fs::path elsewhere = Folder / "elsewhere";
    const fs::path cloud = folder / "player.json";
    const auto start = [&] {
        auto preferences = std::make_unique<host::FilePreferences>(folder);
        preferences->AllowWrites();
        return preferences;
    };
    const auto setAside = [](const fs::path& file, const std::string& text) {
        std::error_code error;
        EXPECT_TRUE(host::KeepAside(file, text, error).has_value()) << error.message();
    };
    struct Case {
        const char* what;
        /// Lays the files out and keeps what it keeps; what the copies kept hold.
        std::function<std::multiset<std::string>()> keep;
        /// The file system cannot rename without replacing.
        bool cannotExchange = false;
    };
    const auto unreadableStore = [&] {
        std::ofstream(store).put('x');
        fs::resize_file(store, host::LargestDataFile + 1);
        host::WriteFileAtomically(spare, StoreOf("ours"));
        start();
        return std::multiset<std::string>{fmt::format("{0} bytes", host::LargestDataFile + 1)};
    };
    // The cloud's damaged file, or the file elsewhere that it leads to.
    const auto cloudFile = [&](bool isLinked) {
        return [&, isLinked] {
            const fs::path written = isLinked ? elsewhere / "player.json" : cloud;
            host::WriteFileAtomically(written, "{ damaged cloud");
            if (isLinked)
                fs::create_symlink(written, cloud);
            setAside(cloud, "{ damaged cloud");
            return std::multiset<std::string>{"{ damaged cloud"};
        };
    };
    const std::vector<Case> cases{
        {"a store that cannot be read, set aside at a start", unreadableStore},
        {"a store that cannot be read, where a rename always replaces", unreadableStore, true},
        {"what a linked store held, and what took its place after the start read it",
         [&] {
             host::WriteFileAtomically(elsewhere / "preferences.json", "{ damaged");
             fs::create_symlink(elsewhere / "preferences.json", store);
             host::WriteFileAtomically(spare, StoreOf("ours"));
             auto preferences = std::make_unique<host::FilePreferences>(folder);
             PutInPlace(elsewhere / "preferences.json", StoreOf("other"));
             preferences->AllowWrites();
             return std::multiset<std::string>{"{ damaged", StoreOf("other")};
         }},
        {"the cloud's damaged file", cloudFile(false)},
        {"the cloud's damaged file, where a rename always replaces", cloudFile(false), true},
        {"what the cloud's file held through a link", cloudFile(true)},
        {"another game landing as the store's write swaps",
         [&] {
             auto preferences = start();
             EXPECT_TRUE(preferences->SetString("progress", "ours"));
             std::ofstream(Folder / "landing", std::ios::binary) << StoreOf("other");
             EXPECT_TRUE(LandingAsTheWriteSwaps(Folder / "landing", store,
                                                [&] { return preferences->SetString("progress", "ours again"); }));
             return std::multiset<std::string>{StoreOf("other")};
         }},
        {"a whole store that a cut-short write left, where no other copy could be read",
         [&] {
             host::WriteFileAtomically(store, "{ rubbish");
             const std::string pattern = host::TemporaryNameOf(store);
             host::WriteFileAtomically(pattern.substr(0, pattern.size() - 6) + "Ab12Cd", StoreOf("whole"));
             start();
             return std::multiset<std::string>{"{ rubbish", StoreOf("whole")};
         }},
    };
    for (const auto& [what, keep, cannotExchange] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(folder);
        fs::remove_all(elsewhere);
        fs::create_directories(folder);
        fs::create_directories(elsewhere);
        // The other keeping takes each odd number in the instant after this one chose it.
        std::multiset<std::string> theirs;
        Faults().AsACopyTakesItsName = [&](const fs::path& name) {
            const std::string number = name.string().substr(name.string().rfind('-') + 1);
            if (name.parent_path() == folder && (std::stoi(number) % 2) == 1 && !fs::exists(fs::symlink_status(name))) {
                std::ofstream(name, std::ios::binary) << "another keeping's " << name.filename().string();
                theirs.insert("another keeping's " + name.filename().string());
            }
        };
        Faults().CannotExchange = cannotExchange;
        std::multiset<std::string> kept = keep();
        Faults() = {};
        EXPECT_FALSE(theirs.empty()) << "no other keeping chose the same name";
        kept.insert(theirs.begin(), theirs.end());
        EXPECT_EQ(KeptCopiesIn(folder), kept);
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_THAT(entry.path().filename().string(), ::testing::Not(HasSubstr(".tmp-")));
    }
    Logs.Clear();
}

// Another game's start on a shared store removes the temporaries that no writer holds. What came out of a swap waits
// under the temporary's name until it is kept, held as a writer holds its temporary, so such a start that comes in
// that instant takes it for no write cut short.
TEST_F(CopiesWhileRunningTest, WhatCameOutOfASwapStaysHeldUntilItIsKept) {
    const fs::path store = Data / "preferences.json";
    ASSERT_TRUE(Preferences().SetString("progress", "ours"));
    Logs.Clear();
    Faults().AsACopyTakesItsName = [&](const fs::path&) { host::RemoveLeftoverTemporaries(store, true); };
    std::ofstream(Folder / "landing", std::ios::binary) << StoreOf("theirs");
    EXPECT_TRUE(LandingAsTheWriteSwaps(Folder / "landing", store,
                                       [] { return Preferences().SetString("progress", "ours again"); }));
    Faults().AsACopyTakesItsName = {};
    EXPECT_EQ(KeptCopiesIn(Data), std::multiset<std::string>{StoreOf("theirs")});
    EXPECT_EQ(CountOf(LogLevel::Info, "left by a write that was cut short"), 0);
    EXPECT_EQ(host::ReadFileIfExists(store), StoreOf("ours again"));
    Logs.Clear();
}

// A keeping that writes a plain copy, as of what a linked file held, holds its temporary while it writes it. Killed,
// it leaves one that no writer holds, which a start removes as it removes the others, beside the link as well as
// beside the file that it leads to.
TEST_F(CopiesWhileRunningTest, AKeepingsTemporaryIsHeldWhileItIsWrittenAndGoesOnceNoWriterHoldsIt) {
    Preferences();
    const fs::path folder = Folder / "linked";
    const fs::path store = folder / "preferences.json";
    fs::create_directories(folder);
    fs::create_directories(Folder / "elsewhere");
    host::WriteFileAtomically(Folder / "elsewhere/preferences.json", "{ damaged");
    fs::create_symlink(Folder / "elsewhere/preferences.json", store);
    const auto temporaryOf = [](const fs::path& file, const std::string& letters) {
        const std::string pattern = host::TemporaryNameOf(file);
        return fs::path(pattern.substr(0, pattern.size() - 6) + letters);
    };
    // As an older build's killed keeping left one.
    const fs::path older = temporaryOf(folder / "preferences.json.damaged-4", "Ab12Cd");
    host::WriteFileAtomically(older, "{ dam");
    const fs::path killed = temporaryOf(folder / "preferences.json.damaged-1", "Kill01");
    fs::path temporary;
    Faults().AsACopyTakesItsName = [&](const fs::path&) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".damaged-") != std::string::npos && name.find(".tmp-") != std::string::npos &&
                entry.path() != older && entry.path() != killed)
                temporary = entry.path();
        }
        // What a kill in this instant leaves, once its writer's lock goes with it; and another start meanwhile.
        if (!temporary.empty() && !fs::exists(killed))
            fs::create_hard_link(temporary, killed);
        host::RemoveLeftoverTemporaries(store, true);
    };
    std::error_code error;
    EXPECT_TRUE(host::KeepAside(store, "{ damaged", error).has_value()) << error.message();
    Faults().AsACopyTakesItsName = {};
    ASSERT_FALSE(temporary.empty()) << "the copy was written through no temporary";
    EXPECT_FALSE(fs::exists(temporary)) << "the temporary took the kept name";
    EXPECT_TRUE(fs::exists(killed)) << "a start removed a temporary that its writer held";
    EXPECT_FALSE(fs::exists(older));
    EXPECT_EQ(KeptCopiesIn(folder), std::multiset<std::string>{"{ damaged"});

    host::RemoveLeftoverTemporaries(store, true);
    EXPECT_FALSE(fs::exists(killed)) << "no writer holds it any more";
    Logs.Clear();
}

// A pipe that lands in place of the store as its write swaps is swapped back and left as it is, never removed nor
// kept; the write fails, as any write to it does, and the saves go on once it is gone.
TEST_F(CopiesWhileRunningTest, APipeLandingAsTheWriteSwapsIsLeftAsItIs) {
    const fs::path store = Data / "preferences.json";
    ASSERT_TRUE(Preferences().SetString("progress", "ours"));
    const fs::path landing = Folder / "landing";
    ASSERT_EQ(mkfifo(landing.c_str(), S_IRUSR | S_IWUSR), 0);
    EXPECT_FALSE(
        LandingAsTheWriteSwaps(landing, store, [] { return Preferences().SetString("progress", "ours again"); }));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(store))) << "it is left as it is";
    EXPECT_TRUE(KeptCopiesIn(Data).empty());
    fs::remove(store);
    ASSERT_TRUE(Preferences().SetString("progress", "ours at last"));
    EXPECT_EQ(host::ReadFileIfExists(store), StoreOf("ours at last"));
    Logs.Clear();
}

// The start found the store empty, as a crash may leave it, and keeps it before the first save. An empty file that
// lands in its place as that save swaps may be one that another program has only begun to write: empty, it is no more
// what the start read there than it is a copy kept beside, so it is kept under a name where its writer finishes it.
TEST_F(CopiesWhileRunningTest, AnEmptyCopyLandingOverAStoreThatWasFoundEmptyIsKeptWhereItsWriterFinishesIt) {
    const fs::path folder = Folder / "emptied";
    fs::create_directories(folder);
    std::ofstream(folder / "preferences.json", std::ios::binary).flush();
    host::WriteFileAtomically(folder / "preferences.spare.json", StoreOf("ours"));
    auto preferences = std::make_unique<host::FilePreferences>(folder);
    const fs::path landing = Folder / "landing";
    std::ofstream(landing, std::ios::binary).flush();
    const int writer = open(landing.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    EXPECT_TRUE(LandingAsTheWriteSwaps(landing, folder / "preferences.json", [&] {
        preferences->AllowWrites();
        return true;
    }));
    const std::string theirs = StoreOf("theirs");
    EXPECT_EQ(write(writer, theirs.data(), theirs.size()), static_cast<ssize_t>(theirs.size()));
    close(writer);
    EXPECT_EQ(KeptCopiesIn(folder), (std::multiset<std::string>{"", theirs}));
    EXPECT_EQ(host::ReadFileIfExists(folder / "preferences.json"), StoreOf("ours"));
    Logs.Clear();
}

TEST_F(CopiesWhileRunningTest, ALockMadeAnewThatNoGameHoldsIsTakenAndTheSavesGoOn) {
    ASSERT_TRUE(Preferences().SetString("progress", "ours"));
    const fs::path lock = Data / "lock";
    // As `rm lock; touch lock`, or a folder put back from a copy, lock and all.
    fs::remove(lock);
    std::ofstream(lock).put('\n');
    ASSERT_TRUE(Preferences().SetString("progress", "ours, later"));
    EXPECT_FALSE(Preferences().IsTakenByAnotherGame());
    EXPECT_EQ(CountOf(LogLevel::Error, "Another game"), 0);
    EXPECT_EQ(CountOf(LogLevel::Warning, "no game holds it; the game has taken it"), 1);

    EXPECT_TRUE(IsHeld(lock)) << "the game holds the new lock";
}

TEST_F(CopiesWhileRunningTest, ALockThatAnotherGameHoldsStopsTheWritesUntilItQuits) {
    ASSERT_TRUE(Preferences().SetString("progress", "ours"));
    const fs::path lock = Data / "lock";
    fs::remove(lock);
    // Another game started on the folder and holds its lock.
    const int other = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(Preferences().SetString("progress", "ours, later"));
    EXPECT_FALSE(Preferences().SetString("progress", "ours, later still"));
    EXPECT_TRUE(Preferences().IsTakenByAnotherGame());
    EXPECT_EQ(host::ReadFileIfExists(Data / "preferences.json"), StoreOf("ours"));
    EXPECT_EQ(CountOf(LogLevel::Error, "Another game now uses"), 1);

    // The other game saves and quits: its lock is nobody's, so this game takes it and saves again, keeping that
    // game's save first.
    PutInPlace(Data / "preferences.json", StoreOf("theirs"));
    close(other);
    ASSERT_TRUE(Preferences().SetString("progress", "ours, once the other has quit"));
    EXPECT_FALSE(Preferences().IsTakenByAnotherGame());
    EXPECT_EQ(host::ReadFileIfExists(Data / "preferences.json"), StoreOf("ours, once the other has quit"));
    EXPECT_EQ(host::ReadFileIfExists(Data / "preferences.json.damaged-1"), StoreOf("theirs"));
    EXPECT_EQ(CountOf(LogLevel::Warning, "this game saves there again"), 1);
    EXPECT_TRUE(IsHeld(lock)) << "the game holds the lock";
}

// A lock put back as a link, as a backup or a tool that keeps links may, is the file that it leads to, as a game that
// starts there finds: one that no game holds is taken, and one that another game holds stops the writes.
TEST_F(CopiesWhileRunningTest, ALockThatIsALinkIsTheFileThatItLeadsTo) {
    for (const bool isHeld : {false, true}) {
        SCOPED_TRACE(isHeld ? "held by another game" : "held by none");
        Logs.Clear();
        ASSERT_TRUE(Preferences().SetString("progress", isHeld ? "held" : "free"));
        const fs::path lock = Data / "lock";
        const fs::path elsewhere = Folder / (isHeld ? "held-lock" : "free-lock");
        std::ofstream(elsewhere).put('\n');
        fs::remove(lock);
        fs::create_symlink(elsewhere, lock);
        // A game that starts on the folder opens the lock through the link.
        const int other = open(lock.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(other, 0);
        if (isHeld)
            ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
        EXPECT_EQ(Preferences().SetString("progress", isHeld ? "held, later" : "free, later"), !isHeld);
        EXPECT_EQ(Preferences().SetString("progress", isHeld ? "held, later still" : "free, later still"), !isHeld);
        EXPECT_EQ(Preferences().IsTakenByAnotherGame(), isHeld);
        if (!isHeld)
            EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0) << "the game holds what the link leads to";
        EXPECT_EQ(CountOf(LogLevel::Error, "Another game now uses"), isHeld ? 1 : 0);
        close(other);
    }
}

} // namespace
} // namespace tests
