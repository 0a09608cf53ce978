#include "support/GameItself.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tests {
namespace {

using ::testing::HasSubstr;

/// How often `text` holds `part`.
int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST_F(GameItselfTest, AStoreCutShortGivesWayToTheSpareAndIsKeptAsItStood) {
    const std::string spare = StoreOf(MidGame());
    const std::string store = spare.substr(0, spare.size() / 2);
    Write("preferences.json", store);
    Write("preferences.spare.json", spare);

    const Run run = Play();
    ExpectCleanRun(run);
    EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
    EXPECT_EQ(StageIn(Read("preferences.spare.json")), 12);
    EXPECT_EQ(Read("preferences.json.damaged-1"), store);
    EXPECT_EQ(CountOf(run.Output, "preferences.json.damaged-1"), 1) << run.Output;
}

/// A store from which a new game would begin, beside a spare that holds a game at stage 12.
struct EmptyStore {
    const char* Name;
    const char* Text;
};
void PrintTo(const EmptyStore& store, std::ostream* out) {
    *out << store.Name;
}
class EmptyLookingStoreTest : public GameItselfTest, public ::testing::WithParamInterface<EmptyStore> {};

TEST_P(EmptyLookingStoreTest, GivesWayToTheSpareAndIsKeptAsItStood) {
    const std::string store = GetParam().Text;
    const std::string spare = StoreOf(MidGame());
    Write("preferences.json", store);
    Write("preferences.spare.json", spare);

    const Run run = Play();
    ExpectCleanRun(run);
    EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
    EXPECT_EQ(StageIn(Read("preferences.spare.json")), 12);
    EXPECT_EQ(Read("preferences.json.damaged-1"), store);
    EXPECT_EQ(CountOf(run.Output, "preferences.json.damaged-1"), 1) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(
    GameItself, EmptyLookingStoreTest,
    ::testing::Values(EmptyStore{"NoValues", "{}"}, EmptyStore{"AByteOrderMarkFirst", "\xEF\xBB\xBF{}"},
                      EmptyStore{"OnlyTheProbesEndpoint", R"({"InternetChecker.SuccessfulUrlIndex":"0"})"},
                      EmptyStore{"AnEmptyProgress", R"({"progress":"{}"})"},
                      EmptyStore{"AnEmptyPlayer", R"({"progress":"{\"Player\":{}}"})"}),
    [](const auto& info) { return std::string(info.param.Name); });

/// A store whose progress holds one section of another shape than a record, which its reading cannot but leave out.
struct WrongShape {
    const char* Name;
    const char* Section;
    const char* Shape;
    /// A value of the section that the stage-12 game holds, and that a section read as new does not.
    const char* Held;
    /// Whether a whole spare stands beside it; without one, no copy holds more than the store.
    bool HasSpare;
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
    progress[shape.Section] = Json::parse(shape.Shape);
    const std::string store = StoreOf(progress.dump());
    Write("preferences.json", store);
    if (shape.HasSpare)
        Write("preferences.spare.json", StoreOf(MidGame()));

    const Run run = Play();
    ExpectCleanRun(run);
    EXPECT_EQ(Read("preferences.json.damaged-1"), store) << run.Output;
    EXPECT_EQ(CountOf(run.Output, "preferences.json.damaged-1"), 1) << run.Output;
    EXPECT_EQ(CountOf(run.Output, fmt::format("[ProgressRepair] {0} cannot be read", shape.Section)), 1) << run.Output;
    const Json saved = Json::parse(Json::parse(Read("preferences.json"))["progress"].get<std::string>());
    EXPECT_TRUE(saved[shape.Section].is_object());
    const Json::json_pointer held(shape.Held);
    if (shape.HasSpare)
        EXPECT_EQ(saved.value(held, Json()), whole.at(held)) << "the spare's section serves";
    else
        EXPECT_NE(saved.value(held, Json()), whole.at(held)) << "the store serves as its reading left it";
}

INSTANTIATE_TEST_SUITE_P(
    GameItself, WrongShapeTest,
    ::testing::Values(WrongShape{"ChampionsAsAListBesideASpare", "Champions", "[1,2]", "/Champions/_levels", true},
                      WrongShape{"BattlesAsATextBesideASpare", "Battles", R"("x")", "/Battles/BattleLevel", true},
                      WrongShape{"ResourcesAsAListBesideASpare", "Resources", "[1]", "/Resources/_resources/Gold",
                                 true},
                      WrongShape{"ChampionsAsAListAlone", "Champions", "[1,2]", "/Champions/_levels", false},
                      WrongShape{"BattlesAsATextAlone", "Battles", R"("x")", "/Battles/BattleLevel", false}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace tests
