#include "engine/core/Fields.h"
#include "host/services/FilePreferences.h"
#include "host/services/Files.h"
#include "support/GameTest.h"

#include <random>

namespace tests {
namespace {

namespace fs = std::filesystem;
using namespace engine;

/// A store linked into a synced folder that may go and come back, beside a spare whose writes may fail alone, as on a
/// data folder that is full while the synced one is not.
/// Each foreign progress is a game of its own; the saves of the game under test are one game.
std::string GameOf(const std::string& progress) {
    return progress.starts_with("foreign") ? progress : "ours";
}

/// The game's time of a progress "<seed>.<step>": the later the step, the later the save. Others tell none.
std::optional<DateTime> TimeOf(const std::string& progress) {
    const size_t point = progress.rfind('.');
    if (point == std::string::npos)
        return std::nullopt;
    return DateTime::FromParts(2027, 1, 1 + std::stoi(progress.substr(point + 1)));
}

class PreferenceCopiesTest : public GameTest {
protected:
    PreferenceCopiesTest() : _data(Folder / "data"), _synced(Folder / "synced"), _away(Folder / "away") {
        fs::create_directories(_data);
        fs::create_directories(_synced);
        fs::create_symlink(_synced / "preferences.json", _data / "preferences.json");
    }

    ~PreferenceCopiesTest() override { Logs.Clear(); }

    /// Starts as the game does: reads, judges the progress, and only then writes.
    void Start() {
        _preferences.reset();
        _preferences = std::make_unique<host::FilePreferences>(_data);
        _preferences->Judge("progress", [](const std::string& text) {
            return text.empty() ? Verdict{Verdict::Kind::Empty, "none"}
                                : Verdict{.Game = GameOf(text), .Time = TimeOf(text)};
        });
        _preferences->AllowWrites();
    }

    std::string Served() const { return _preferences->GetString("progress"); }

    void Save(const std::string& progress, bool spareFails = false) {
        // A folder in the spare's place refuses the rename that would replace it, and leaves the spare as it was.
        const fs::path spare = _data / "preferences.spare.json";
        const fs::path held = Folder / "held-spare";
        if (spareFails) {
            if (fs::exists(spare))
                fs::rename(spare, held);
            fs::create_directory(spare);
        }
        _preferences->SetString("progress", progress);
        if (spareFails) {
            fs::remove(spare);
            if (fs::exists(held))
                fs::rename(held, spare);
        }
    }

    void SetSyncedFolderAway(bool isAway) {
        if (isAway != fs::exists(_away))
            fs::rename(isAway ? _synced : _away, isAway ? _away : _synced);
    }
    bool IsSyncedFolderAway() const { return fs::exists(_away); }

    /// Another game written into the synced folder, as another machine does.
    void WriteInSyncedFolder(const std::string& progress) const {
        const fs::path folder = IsSyncedFolderAway() ? _away : _synced;
        host::WriteFileAtomically(folder / "preferences.json",
                                  ToJsonText(std::map<std::string, std::string>{{"progress", progress}}));
    }

    /// The progress of every copy kept beside the saves.
    std::vector<std::string> Kept() const {
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(_data)) {
            if (entry.path().filename().string().find(".damaged-") == std::string::npos)
                continue;
            const Json document = json::Parse(host::ReadFileIfExists(entry.path()).value_or("{}"));
            kept.push_back(document.value("progress", ""));
        }
        return kept;
    }

    size_t KeptCount() const { return Kept().size(); }

    /// Whether the game of the progress is kept beside the saves: that very progress, or a later save of its game,
    /// which holds all that it does.
    bool IsKept(const std::string& progress) const {
        return std::ranges::any_of(Kept(), [&](const std::string& kept) {
            return kept == progress || (GameOf(kept) == GameOf(progress) && TimeOf(progress) && TimeOf(kept) &&
                                        TimeOf(progress) < TimeOf(kept));
        });
    }

    /// No two copies kept beside the saves are saves of one game, one earlier than the other: each game is kept once.
    void ExpectEachGameKeptOnce(const std::string& story) const {
        const std::vector<std::string> kept = Kept();
        for (const std::string& earlier : kept) {
            for (const std::string& later : kept) {
                EXPECT_FALSE(GameOf(earlier) == GameOf(later) && TimeOf(earlier) && TimeOf(later) &&
                             TimeOf(earlier) < TimeOf(later))
                    << earlier << " is kept beside " << later << ":" << story;
            }
        }
    }

    const fs::path _data;
    const fs::path _synced;
    const fs::path _away;
    std::unique_ptr<host::FilePreferences> _preferences;
};

TEST_F(PreferenceCopiesTest, ASaveThatReachedTheStoreAloneWinsOverAnOlderSpareMarkedAhead) {
    Start();
    Save("1");
    SetSyncedFolderAway(true);
    Save("2");
    SetSyncedFolderAway(false);
    Save("3", true);
    Start();
    EXPECT_EQ(Served(), "3") << "the store took the last save";
}

TEST_F(PreferenceCopiesTest, AStoreThatComesBackWithAGameThatThisOneNeverReadServesAndTheSparesGameIsKept) {
    // The synced folder is missing at the first start, so the game begins anew and only the spare takes it.
    SetSyncedFolderAway(true);
    Start();
    Save("new game");
    Start();
    EXPECT_EQ(Served(), "new game");
    WriteInSyncedFolder("stage 12");
    SetSyncedFolderAway(false);
    Start();
    EXPECT_EQ(Served(), "stage 12");
    EXPECT_EQ(Kept(), std::vector<std::string>{"new game"});
    Save("stage 12, saved again");
    EXPECT_THAT(host::ReadFileIfExists(_synced / "preferences.json").value_or(""), ::testing::HasSubstr("saved again"));
    Start();
    EXPECT_EQ(Served(), "stage 12, saved again");
    EXPECT_EQ(KeptCount(), 1) << "once in step, nothing more is kept";
}

// An older game marked its spare with no word of the store, and the spare won over whatever the store held.
TEST_F(PreferenceCopiesTest, ASpareMarkedByAnOlderGameStillWinsOverTheStore) {
    host::WriteFileAtomically(_synced / "preferences.json",
                              ToJsonText(std::map<std::string, std::string>{{"progress", "old"}}));
    host::WriteFileAtomically(
        _data / "preferences.spare.json",
        ToJsonText(std::map<std::string, std::string>{{"progress", "later"}, {"spare ahead of store", "1"}}));
    Start();
    EXPECT_EQ(Served(), "later");
    EXPECT_EQ(Kept(), std::vector<std::string>{"old"});
}

// A copy from which a new game would begin never takes the place of one that holds a game, whatever its mark.
TEST_F(PreferenceCopiesTest, ASpareMarkedByAnOlderGameThatHoldsNoGameDoesNotWinOverTheStore) {
    host::WriteFileAtomically(_synced / "preferences.json",
                              ToJsonText(std::map<std::string, std::string>{{"progress", "old"}}));
    host::WriteFileAtomically(_data / "preferences.spare.json",
                              ToJsonText(std::map<std::string, std::string>{{"spare ahead of store", "1"}}));
    Start();
    EXPECT_EQ(Served(), "old");
    EXPECT_EQ(KeptCount(), 0);
}

// Random runs of saves, failing writes, a synced folder that goes and comes back, another game written there, an
// earlier save put back in the store by a sync tool, and restarts. The copy that took the last save serves, unless it
// was made by a game that never read what the store now holds: then the store serves, and the spare's saves are kept
// beside it, as a spare is whenever it holds another game than the store that serves, or a save of the same game that
// is no earlier than the store's. Each foreign progress is a game of its own, and each game is kept once: a later save
// of a game that is kept holds what the earlier one did. A spare that an older version marked as ahead but that holds
// no game never wins. Writes killed at a start leave temporaries: one of this game's, or cut short, goes unkept, and
// one that holds another game's whole store is kept before it goes.
TEST_F(PreferenceCopiesTest, RandomRunsAlwaysServeTheLastSaveAndReplaceNoGameByOneThatNeverReadIt) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(fmt::format("seed {0}", seed));
        for (const fs::path& folder : {_data, _synced, _away})
            fs::remove_all(folder);
        fs::create_directories(_data);
        fs::create_directories(_synced);
        fs::create_symlink(_synced / "preferences.json", _data / "preferences.json");
        _preferences.reset();

        std::mt19937 random(seed);
        // What each progress went on from; foreign ones from nothing.
        std::map<std::string, std::string> parent;
        const auto descends = [&](std::string value, const std::string& from) {
            while (!value.empty() && value != from)
                value = parent[value];
            return value == from;
        };
        std::string store;
        std::string spare;
        bool isSpareAhead = false;
        std::string head;
        std::string story;
        // Temporaries that killed writes left beside the spare, by what they hold, with whether each is a whole store.
        std::vector<std::pair<std::string, bool>> leftovers;
        // Once a start writes, the temporaries are gone, and only a whole store of another game than the store and
        // the spare held as the start found them is kept.
        const auto expectLeftoversJudged = [&](const std::string& storeFound, const std::string& spareFound) {
            if (IsSyncedFolderAway())
                return;
            for (const auto& entry : fs::directory_iterator(_data))
                EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path() << story;
            const std::vector<std::string> kept = Kept();
            for (const auto& [progress, isWhole] : leftovers) {
                const bool isKept = std::ranges::find(kept, progress) != kept.end();
                const bool isOfTheirGames = (!storeFound.empty() && GameOf(progress) == GameOf(storeFound)) ||
                                            (!spareFound.empty() && GameOf(progress) == GameOf(spareFound));
                EXPECT_EQ(isKept, isWhole && !isOfTheirGames) << progress << ":" << story;
            }
            leftovers.clear();
        };
        Start();
        for (int step = 0; step < 30; ++step) {
            const int what = static_cast<int>(random() % 10);
            if (what < 5) {
                const bool spareFails = random() % 3 == 0;
                const std::string value = fmt::format("{0}.{1}", seed, step);
                parent[value] = head;
                head = value;
                Save(value, spareFails);
                if (!IsSyncedFolderAway())
                    store = value;
                if (!spareFails) {
                    spare = value;
                    isSpareAhead = IsSyncedFolderAway();
                }
                story += fmt::format(" save {0}{1}{2};", value, IsSyncedFolderAway() ? " (store away)" : "",
                                     spareFails ? " (spare fails)" : "");
            } else if (what < 7) {
                SetSyncedFolderAway(!IsSyncedFolderAway());
                story += IsSyncedFolderAway() ? " away;" : " back;";
            } else if (what == 7 && !IsSyncedFolderAway() && !isSpareAhead && !head.empty() && random() % 2 == 0) {
                // A sync tool puts back an earlier save of this game, and the game starts on it.
                std::vector<std::string> ours;
                for (const auto& [value, from] : parent) {
                    if (GameOf(value) == "ours")
                        ours.push_back(value);
                }
                const std::string value = ours[random() % ours.size()];
                WriteInSyncedFolder(value);
                store = value;
                Start();
                story += fmt::format(" {0} put back, restart;", value);
                expectLeftoversJudged(store, spare);
                ASSERT_EQ(Served(), store) << story;
                // What is kept is written over at once; an earlier spare waits for the next save.
                if (store != spare && TimeOf(spare) >= TimeOf(store)) {
                    ASSERT_TRUE(IsKept(spare)) << spare << ":" << story;
                    spare = store;
                }
                head = store;
            } else if (what == 7 && IsSyncedFolderAway()) {
                const std::string value = fmt::format("foreign {0}.{1}", seed, step);
                WriteInSyncedFolder(value);
                store = value;
                story += fmt::format(" {0} in the synced folder;", value);
            } else if (what == 8 && !IsSyncedFolderAway() && !store.empty() && leftovers.empty() && random() % 3 == 0) {
                // An older version marked a spare that holds no game, which never wins over a store that holds one.
                host::WriteFileAtomically(
                    _data / "preferences.spare.json",
                    ToJsonText(std::map<std::string, std::string>{{"spare ahead of store", "1"}}));
                Start();
                story += " a spare of no game marked by an older version, restart;";
                ASSERT_EQ(Served(), store) << story;
                // The next save puts the spare in step again.
                const std::string value = fmt::format("{0}.{1}", seed, step);
                parent[value] = store;
                head = store = spare = value;
                isSpareAhead = false;
                Save(value);
                story += fmt::format(" save {0};", value);
            } else {
                if (!spare.empty() && random() % 3 == 0) {
                    // A write killed before it took the spare's place, or in the instant after a swap took another
                    // game's store out, as that game's start on a shared store may leave one.
                    const int kind = static_cast<int>(random() % 3);
                    const std::string progress = fmt::format("{0}{1}.{2}", kind == 1 ? "foreign " : "", seed, step);
                    std::string text = ToJsonText(std::map<std::string, std::string>{{"progress", progress}});
                    if (kind == 2)
                        text.resize(text.size() / 2);
                    std::string name = host::TemporaryNameOf(_data / "preferences.spare.json");
                    name.replace(name.size() - 6, 6, fmt::format("t{0:05}", step));
                    host::WriteFileAtomically(name, text);
                    // Left by an earlier run, before this start.
                    fs::last_write_time(name, fs::last_write_time(name) - std::chrono::seconds(10));
                    leftovers.emplace_back(progress, kind != 2);
                    story += fmt::format(" temporary of {0}{1};", progress, kind == 2 ? " cut short" : "");
                }
                const std::string storeFound = IsSyncedFolderAway() ? std::string() : store;
                const std::string spareFound = spare;
                Start();
                story += " restart;";
                expectLeftoversJudged(storeFound, spareFound);
                std::string expected = spare;
                bool isSpareToKeep = false;
                const bool isInDispute = !IsSyncedFolderAway() && !store.empty() && !spare.empty() && store != spare;
                // A spare that holds another game than the store that serves is kept beside it, whichever is later.
                if (!IsSyncedFolderAway() && !store.empty() && store != spare && !descends(spare, store)) {
                    expected = store;
                    isSpareToKeep =
                        !spare.empty() && ((isSpareAhead && !descends(store, spare)) ||
                                           GameOf(spare) != GameOf(store) || TimeOf(spare) >= TimeOf(store));
                }
                ASSERT_EQ(Served(), expected) << story;
                if (isSpareToKeep) {
                    ASSERT_TRUE(IsKept(spare)) << spare << ":" << story;
                }
                head = expected;
                // A copy set aside is written over by the one that serves at once; else nothing is written yet.
                if (isInDispute && (expected == spare || isSpareAhead || isSpareToKeep)) {
                    store = spare = expected;
                    isSpareAhead = false;
                }
            }
            ExpectEachGameKeptOnce(story);
        }
    }
}

} // namespace
} // namespace tests
