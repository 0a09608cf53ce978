#include "support/GameItself.h"

#include "host/services/Files.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <array>

namespace tests {
namespace {

using ::testing::HasSubstr;

/// A store that cannot be read, or whose progress cannot be, beside a spare that holds a game at stage 12.
/// A loop is a link to itself, or two links that lead to each other.
enum class Damage { CutShort, ProgressNotJson, APipe, LargerThanAnySave, ALoopOfLinks, TwoLinksToEachOther };
constexpr std::array<std::string_view, 6> DamageNames{"CutShort",          "ProgressNotJson", "APipe",
                                                      "LargerThanAnySave", "ALoopOfLinks",    "TwoLinksToEachOther"};
void PrintTo(Damage damage, std::ostream* out) {
    *out << DamageNames.at(static_cast<size_t>(damage));
}
class DamagedStoreTest : public GameItselfTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, GivesWayToTheSpareAndIsKeptAsItStood) {
    namespace fs = std::filesystem;
    const std::string spare = StoreOf(MidGame());
    Write("preferences.spare.json", spare);
    const fs::path store = Data / "preferences.json";
    std::string text;
    switch (GetParam()) {
    case Damage::CutShort: text = spare.substr(0, spare.size() / 2); break;
    case Damage::ProgressNotJson: text = StoreOf("{ damaged"); break;
    case Damage::APipe: ASSERT_EQ(mkfifo(store.c_str(), 0600), 0); break;
    case Damage::LargerThanAnySave:
        // Mostly a hole, so that it takes no room; it is never read.
        Write("preferences.json", spare);
        fs::resize_file(store, uintmax_t{17} << 20);
        break;
    case Damage::ALoopOfLinks: Link("preferences.json", "preferences.json"); break;
    case Damage::TwoLinksToEachOther:
        Link("preferences.json", "other.json");
        Link("other.json", "preferences.json");
        break;
    }
    if (!text.empty())
        Write("preferences.json", text);

    const Run run = Play();
    ExpectCleanRun(run);
    EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
    EXPECT_EQ(StageIn(Read("preferences.spare.json")), 12);
    const fs::path kept = Data / "preferences.json.damaged-1";
    switch (GetParam()) {
    case Damage::APipe: EXPECT_TRUE(fs::is_fifo(fs::symlink_status(kept))); break;
    case Damage::LargerThanAnySave: EXPECT_EQ(fs::file_size(kept), uintmax_t{17} << 20); break;
    case Damage::ALoopOfLinks:
    case Damage::TwoLinksToEachOther: {
        // Kept as a loop still, which leads to nothing that is written.
        std::error_code error;
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(kept)));
        EXPECT_NE(fs::status(kept, error).type(), fs::file_type::regular) << "the kept loop leads to the save";
        break;
    }
    default: EXPECT_EQ(Read("preferences.json.damaged-1"), text);
    }
    EXPECT_EQ(CountOf(run.Output, "preferences.json.damaged-1"), 1) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(GameItself, DamagedStoreTest,
                         ::testing::Values(Damage::CutShort, Damage::ProgressNotJson, Damage::APipe,
                                           Damage::LargerThanAnySave, Damage::ALoopOfLinks,
                                           Damage::TwoLinksToEachOther),
                         [](const auto& info) { return std::string(DamageNames.at(static_cast<size_t>(info.param))); });

/// A store from which a new game would begin, beside a spare that holds a game at stage 12.
struct EmptyStore {
    const char* Name;
    const char* Text;
};
void PrintTo(const EmptyStore& store, std::ostream* out) {
    *out << store.Name;
}
class EmptyLookingStoreTest : public GameItselfTest, public ::testing::WithParamInterface<EmptyStore> {
protected:
    /// Plays from the two copies, and checks that the game at stage 12 is in both once it has saved.
    Run PlayFrom(const std::string& store, const std::string& spare) {
        Write("preferences.json", store);
        Write("preferences.spare.json", spare);
        Run run = Play();
        ExpectCleanRun(run);
        EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
        EXPECT_EQ(StageIn(Read("preferences.spare.json")), 12);
        return run;
    }
};

TEST_P(EmptyLookingStoreTest, GivesWayToTheSpareAndIsKeptAsItStood) {
    const std::string store = GetParam().Text;
    const Run run = PlayFrom(store, StoreOf(MidGame()));
    EXPECT_EQ(Read("preferences.json.damaged-1"), store);
    EXPECT_EQ(CountOf(run.Output, "preferences.json.damaged-1"), 1) << run.Output;
}

// The same as a spare marked by an older version as ahead of the store, beside a store at stage 12: a copy from which
// a new game would begin never takes the place of one that holds a game, whatever its mark, and holds none to keep.
TEST_P(EmptyLookingStoreTest, AsASpareMarkedAheadNeverTakesTheStoresPlace) {
    std::string spare = GetParam().Text;
    const size_t open = spare.find('{') + 1;
    spare.insert(open, spare[open] == '}' ? R"("spare ahead of store":"1")" : R"("spare ahead of store":"1",)");
    const Run run = PlayFrom(StoreOf(MidGame()), spare);
    for (const std::string& name : Names())
        EXPECT_EQ(name.find(".damaged-"), std::string::npos) << name << "\n" << run.Output;
}

INSTANTIATE_TEST_SUITE_P(
    GameItself, EmptyLookingStoreTest,
    ::testing::Values(EmptyStore{"NoValues", "{}"}, EmptyStore{"AByteOrderMarkFirst", "\xEF\xBB\xBF{}"},
                      EmptyStore{"OnlyTheProbesEndpoint", R"({"InternetChecker.SuccessfulUrlIndex":"0"})"},
                      EmptyStore{"AnEmptyProgress", R"({"progress":"{}"})"},
                      EmptyStore{"AnEmptyPlayer", R"({"progress":"{\"Player\":{}}"})"}),
    [](const auto& info) { return std::string(info.param.Name); });

/// A store whose progress holds one section of another shape than a record, or a null one, which its reading cannot
/// but leave out, or a value that its reading brings into range.
struct WrongShape {
    const char* Name;
    /// Where in the stage-12 game, and what stands there in the store.
    const char* Place;
    const char* Shape;
    /// How the reading tells of it.
    const char* Told;
    /// A value that the stage-12 game holds, and that the store's progress as read does not.
    const char* Held;
    /// Beside the store stands a whole spare, the same copy as the store, or none; only a whole one holds more.
    enum { Whole, Alike, None } Spare;
};
void PrintTo(const WrongShape& store, std::ostream* out) {
    *out << store.Name;
}
class WrongShapeTest : public GameItselfTest, public ::testing::WithParamInterface<WrongShape> {};

TEST_P(WrongShapeTest, LosesNothingThatACopyHoldsAndIsKeptAsItStood) {
    using Json = nlohmann::ordered_json;
    const WrongShape& shape = GetParam();
    const Json whole = Json::parse(MidGame());
    Json progress = whole;
    progress[Json::json_pointer(shape.Place)] = Json::parse(shape.Shape);
    const std::string store = StoreOf(progress.dump());
    Write("preferences.json", store);
    if (shape.Spare != WrongShape::None)
        Write("preferences.spare.json", shape.Spare == WrongShape::Whole ? StoreOf(MidGame()) : store);

    const Run run = Play();
    ExpectCleanRun(run);
    EXPECT_EQ(Read("preferences.json.damaged-1"), store) << run.Output;
    EXPECT_EQ(CountOf(run.Output, "preferences.json.damaged-1"), 1) << run.Output;
    EXPECT_EQ(Read("preferences.spare.json.damaged-1"), "") << run.Output;
    EXPECT_EQ(CountOf(run.Output, fmt::format("[ProgressRepair] {0}", shape.Told)), 1) << run.Output;
    const Json saved = Json::parse(Json::parse(Read("preferences.json"))["progress"].get<std::string>());
    const Json::json_pointer held(shape.Held);
    if (shape.Spare == WrongShape::Whole)
        EXPECT_EQ(saved.value(held, Json()), whole.at(held)) << "the spare's serves";
    else
        EXPECT_NE(saved.value(held, Json()), whole.at(held)) << "the store serves as its reading left it";
}

INSTANTIATE_TEST_SUITE_P(
    GameItself, WrongShapeTest,
    ::testing::Values(WrongShape{"ChampionsAsAListBesideASpare", "/Champions", "[1,2]", "Champions cannot be read",
                                 "/Champions/_levels", WrongShape::Whole},
                      WrongShape{"BattlesAsATextBesideASpare", "/Battles", R"("x")", "Battles cannot be read",
                                 "/Battles/BattleLevel", WrongShape::Whole},
                      WrongShape{"ResourcesAsAListBesideASpare", "/Resources", "[1]", "Resources cannot be read",
                                 "/Resources/_resources/Gold", WrongShape::Whole},
                      WrongShape{"ChampionsNullBesideASpare", "/Champions", "null",
                                 "Champions is null, and reads as new", "/Champions/_levels", WrongShape::Whole},
                      WrongShape{"GoldBelowZeroBesideASpare", "/Resources/_resources/Gold", "-5",
                                 "Resources._resources[Gold] was -5, out of its range, and is now 0",
                                 "/Resources/_resources/Gold", WrongShape::Whole},
                      WrongShape{"AStageBeyondAnyBesideASpare", "/Battles/BattleLevel", "1000000000000000",
                                 "Battles.BattleLevel was 1000000000000000, out of its range", "/Battles/BattleLevel",
                                 WrongShape::Whole},
                      WrongShape{"ChampionsAsAListAlone", "/Champions", "[1,2]", "Champions cannot be read",
                                 "/Champions/_levels", WrongShape::None},
                      WrongShape{"BattlesAsATextAlone", "/Battles", R"("x")", "Battles cannot be read",
                                 "/Battles/BattleLevel", WrongShape::None},
                      WrongShape{"GoldBelowZeroInBoth", "/Resources/_resources/Gold", "-5",
                                 "Resources._resources[Gold] was -5, out of its range, and is now 0",
                                 "/Resources/_resources/Gold", WrongShape::Alike}),
    [](const auto& info) { return std::string(info.param.Name); });

// A store may lead into a folder that another program keeps in step: it stays a link, and the file it leads to takes
// the saves, with no temporary left beside it. The store holds a stage beyond the last, which the game reads as the
// last: only its save can have put that stage there.
TEST_F(GameItselfTest, AStoreThatIsALinkStaysOneAndWhatItLeadsToIsSaved) {
    namespace fs = std::filesystem;
    const fs::path synced = Folder / "synced";
    nlohmann::ordered_json progress = nlohmann::ordered_json::parse(MidGame());
    progress["Battles"]["BattleLevel"] = 40;
    Write("../synced/preferences.json", StoreOf(progress.dump()));
    Link("preferences.json", synced / "preferences.json");

    const Run run = Play();
    ExpectCleanRun(run);
    EXPECT_TRUE(fs::is_symlink(Data / "preferences.json"));
    EXPECT_EQ(fs::read_symlink(Data / "preferences.json"), synced / "preferences.json");
    constexpr int LastStage = 30;
    EXPECT_EQ(StageIn(Read("../synced/preferences.json")), LastStage) << run.Output;
    EXPECT_EQ(StageIn(Read("preferences.spare.json")), LastStage);
    std::vector<std::string> beside;
    for (const fs::directory_entry& entry : fs::directory_iterator(synced))
        beside.push_back(entry.path().filename().string());
    EXPECT_THAT(beside, ::testing::ElementsAre("preferences.json"));
}

// A link into a folder that is gone cannot be written: the spare takes every save, marked as ahead of the store that
// it was written in place of, and the link is left leading where it did. Once the folder is back as it was, the
// spare serves.
TEST_F(GameItselfTest, AStoreThatLeadsIntoNowhereLeavesTheSavesToItsSpareUntilItIsBack) {
    namespace fs = std::filesystem;
    const fs::path synced = Folder / "synced";
    const fs::path away = Folder / "away";
    Link("preferences.json", synced / "preferences.json");
    Write("../synced/preferences.json", StoreOf(MidGame()));
    ExpectCleanRun(Play());
    const std::string before = Read("../synced/preferences.json");
    ASSERT_EQ(StageIn(before), 12);

    // The synced folder goes away for a while, and the saves of the next run go to the spare alone.
    fs::rename(synced, away);
    const Run run =
        Play([](const std::string& output) { return output.find("synced/preferences.json") != std::string::npos; });
    ExpectCleanRun(run);
    EXPECT_EQ(fs::read_symlink(Data / "preferences.json"), synced / "preferences.json");
    EXPECT_FALSE(fs::exists(synced));
    const std::string spare = Read("preferences.spare.json");
    EXPECT_EQ(StageIn(spare), 12) << run.Output;
    EXPECT_THAT(spare, HasSubstr("spare ahead of store"));
    EXPECT_THAT(run.Output, HasSubstr((Data / "preferences.json").string()));

    // The folder is back with what the store held when it went: the spare, which took the later saves, serves, and
    // what the store held is kept as a plain copy.
    fs::rename(away, synced);
    const Run back = Play();
    ExpectCleanRun(back);
    EXPECT_THAT(back.Output, HasSubstr("missed the saves that its spare"));
    EXPECT_EQ(fs::read_symlink(Data / "preferences.json"), synced / "preferences.json");
    EXPECT_EQ(StageIn(Read("../synced/preferences.json")), 12) << back.Output;
    EXPECT_NE(Read("../synced/preferences.json"), before);
    EXPECT_EQ(Read("preferences.json.damaged-1"), before);
    EXPECT_FALSE(fs::is_symlink(Data / "preferences.json.damaged-1"));
}

// What a cut-short write of this machine left is removed at the start; a player's own file beside the saves stays.
TEST_F(GameItselfTest, AStartRemovesLeftoverTemporariesButNoPlayersFile) {
    const std::string pattern = host::TemporaryNameOf(Data / "preferences.json");
    const std::string leftover =
        std::filesystem::path(pattern.substr(0, pattern.size() - 6) + "Ab12Cd").filename().string();
    Write("preferences.json", StoreOf(MidGame()));
    Write(leftover, "{");
    Write("preferences.json.Backup", "the player's");

    const Run run = Play();
    ExpectCleanRun(run);
    EXPECT_THAT(Names(), ::testing::Not(::testing::Contains(leftover)));
    EXPECT_EQ(Read("preferences.json.Backup"), "the player's");
    EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
}

// With no copy of the progress to play from, the start stops and changes nothing of the saves.
TEST_F(GameItselfTest, AStartThatFindsNoReadableProgressStopsAndLeavesTheSavesAsTheyStood) {
    const std::string store = StoreOf("{ damaged");
    Write("preferences.json", store);

    // It says so, and as nobody can see its window unseen, it ends, failed.
    const Run run = PlayAStartThatStops();
    EXPECT_THAT(run.Output, ::testing::HasSubstr("The saved progress is damaged and cannot be read"));
    ExpectStoppedStart(run, 1);
    EXPECT_EQ(Read("preferences.json"), store);
    for (const std::string& name : Names())
        EXPECT_FALSE(name.starts_with("preferences.") && name != "preferences.json") << name;
}

// A folder that cannot be written at all stops the start, which says what helps and changes nothing.
TEST_F(GameItselfTest, AFolderThatCannotBeWrittenStopsTheStartAndSaysWhatHelps) {
    if (const std::string why = MountSmallDisk(size_t{1} << 20); !why.empty())
        GTEST_SKIP() << why;
    const std::string store = StoreOf(MidGame());
    Write("preferences.json", store);
    if (const std::string why = MakeDiskReadOnly(); !why.empty())
        GTEST_SKIP() << why;

    const Run run = PlayAStartThatStops();
    ExpectStoppedStart(run, 1);
    EXPECT_THAT(run.Output, HasSubstr(fmt::format("Cannot use '{0}'", Data.string())));
    EXPECT_THAT(run.Output, HasSubstr("start the game with --data-dir and a folder that can be written"));
    EXPECT_EQ(Read("preferences.json"), store);
    EXPECT_THAT(Names(), ::testing::ElementsAre("preferences.json"));
}

// On a full disk the game plays on, says that the disk is full, and no copy is cut short.
TEST_F(GameItselfTest, AFullDiskKeepsEveryCopyWhole) {
    if (const std::string why = MountSmallDisk(size_t{256} << 10); !why.empty())
        GTEST_SKIP() << why;
    const std::string store = StoreOf(MidGame());
    Write("preferences.json", store);
    Write("preferences.spare.json", store);
    FillDisk();

    const Run run =
        Play([](const std::string& output) { return output.find("No space left on device") != std::string::npos; });
    ExpectCleanRun(run);
    EXPECT_EQ(Read("preferences.json"), store);
    EXPECT_EQ(Read("preferences.spare.json"), store);
}

} // namespace
} // namespace tests
