/*
 * Starts the game on a store at stage 12 beside a session file that cannot be read, once for each
 * kind of damage, and checks that the game keeps its stage and that the output names the reason on
 * a single line.
 */
#include "support/GameItself.h"

#include <gmock/gmock.h>

namespace tests {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A sign-in token that cannot be read is only a lost key: the player plays on, signed out, with this device's game.
TEST_F(GameItselfTest, ASessionThatCannotBeReadSignsOutAndTheGameGoesOn) {
    struct Odd {
        const char* what;
        std::function<void()> make;
        const char* told;
    };
    for (const auto& [what, make, told] :
         {Odd{"an empty file", [&] { Write("session.json", ""); }, "it is empty"},
          Odd{"a folder", [&] { std::filesystem::create_directories(Data / "session.json" / "inside"); },
              "it is not a regular file"}}) {
        SCOPED_TRACE(what);
        // Without this, the file that the first round leaves at session.json would make
        // create_directories throw in the second.
        std::filesystem::remove_all(Data);
        Write("preferences.json", StoreOf(MidGame()));
        make();
        // Taken after the damage and before the start, so that the last check shows an empty file
        // still a file and a folder still a folder; contents are not compared.
        const auto kind = std::filesystem::symlink_status(Data / "session.json").type();

        const Run run = Play();
        ExpectCleanRun(run);
        EXPECT_TRUE(run.IsAwaitedSeen) << run.Output;
        EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
        const std::string line = "session.json' will not serve: " + std::string(told);
        // Counts lines, not occurrences, so a second line with the same reason fails the test as a
        // missing one does.
        EXPECT_EQ(std::ranges::count_if(std::views::split(run.Output, '\n'),
                                        [&](const auto& part) {
                                            return std::string_view(part.begin(), part.end()).find(line) !=
                                                   std::string_view::npos;
                                        }),
                  1)
            << run.Output;
        EXPECT_THAT(run.Output, Not(HasSubstr("credentials are not valid")));
        EXPECT_EQ(std::filesystem::symlink_status(Data / "session.json").type(), kind);
    }
}

} // namespace
} // namespace tests
