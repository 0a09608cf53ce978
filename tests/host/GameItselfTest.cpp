#include "support/GameItself.h"

#include <gmock/gmock.h>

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

} // namespace
} // namespace tests
