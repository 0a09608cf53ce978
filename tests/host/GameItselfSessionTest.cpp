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
        std::filesystem::remove_all(Data);
        Write("preferences.json", StoreOf(MidGame()));
        make();
        const auto kind = std::filesystem::symlink_status(Data / "session.json").type();

        const Run run = Play();
        ExpectCleanRun(run);
        EXPECT_TRUE(run.IsAwaitedSeen) << run.Output;
        EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
        const std::string line = "session.json' will not serve: " + std::string(told);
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

// The cloud folder is made only once a progress has loaded, so a start that finds a token but no folder yet has an
// empty cloud before it, as a first start does: that token names no session there. It is refused once, and the next
// start plays signed out; told as a cloud that cannot be reached, it would be tried, and refused, at every start.
TEST_F(GameItselfTest, ASessionWithNoCloudFolderYetIsRefusedOnceAndTheNextStartPlays) {
    Write("preferences.json", StoreOf(MidGame()));
    Write("session.json", R"({"Account":"player","Token":"0123456789abcdef"})");

    const Run refused = Play([](const std::string& output) {
        return output.find("[AuthService] 401") != std::string::npos ||
               output.find("[AuthService] 503") != std::string::npos;
    });
    ExpectCleanRun(refused);
    EXPECT_THAT(refused.Output, HasSubstr("[AuthService] 401, The credentials are not valid"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Data / "session.json"))) << refused.Output;

    const Run next = Play();
    ExpectCleanRun(next);
    EXPECT_TRUE(next.IsAwaitedSeen) << next.Output;
    EXPECT_THAT(next.Output, Not(HasSubstr("[AuthService] 5")));
    EXPECT_EQ(StageIn(Read("preferences.json")), 12) << next.Output;
    EXPECT_TRUE(std::filesystem::is_directory(Data / "cloud"));
}

} // namespace
} // namespace tests
