#include "support/GameItself.h"

#include <gmock/gmock.h>

#include <fstream>

namespace tests {
namespace {

namespace fs = std::filesystem;

// The synced folder that the store links into is missing at the first start, so the new game goes to the spare alone.
// When the folder comes back holding a game, that game serves, in the synced folder too, and the new one is kept.
TEST_F(GameItselfTest, AStoreThatComesBackWithAGameThatThisOneNeverReadServesAndTheNewGameIsKept) {
    fs::create_directories(Data);
    Link("preferences.json", Folder / "synced/preferences.json");
    const Run first = Play();
    ExpectCleanRun(first);
    const std::string newGame = Read("preferences.spare.json");
    ASSERT_THAT(newGame, ::testing::HasSubstr("progress")) << first.Output;

    fs::create_directories(Folder / "synced");
    std::ofstream(Folder / "synced/preferences.json") << StoreOf(MidGame());
    const Run second = Play();
    ExpectCleanRun(second);
    std::ifstream synced(Folder / "synced/preferences.json");
    EXPECT_EQ(StageIn({std::istreambuf_iterator<char>(synced), {}}), 12) << second.Output;
    EXPECT_EQ(StageIn(Read("preferences.spare.json")), 12);
    EXPECT_EQ(Read("preferences.spare.json.damaged-1"), newGame) << "the new game is kept as it stood";
    EXPECT_TRUE(fs::is_symlink(Data / "preferences.json"));
}

// A store swollen with quests that name nothing would be written back past what a start reads.
TEST_F(GameItselfTest, AStoreSwollenWithQuestsThatNameNothingIsWrittenSmallAndReadsAgain) {
    std::string progress = MidGame();
    // The mid-game progress holds no quests yet; the swollen section goes last.
    std::string quests = R"(,"Quests":{"Quests":{)";
    for (int id = 1; id <= 400'000; ++id)
        quests += fmt::format(R"({0}"{1}":{{}})", id == 1 ? "" : ",", id);
    quests += "}}";
    ASSERT_EQ(progress.find(R"("Quests":{)"), std::string::npos);
    progress.insert(progress.rfind('}'), quests);
    Write("preferences.json", StoreOf(progress));
    const Run first = Play();
    ExpectCleanRun(first);
    EXPECT_THAT(first.Output, ::testing::HasSubstr("that name nothing in the tables; they are dropped"));
    EXPECT_LT(Read("preferences.json").size(), size_t{1} << 20);
    const Run second = Play();
    ExpectCleanRun(second);
    EXPECT_EQ(StageIn(Read("preferences.json")), 12) << second.Output;
    EXPECT_EQ(Read("preferences.json.damaged-1"), "") << "nothing is set aside";
}

} // namespace
} // namespace tests
