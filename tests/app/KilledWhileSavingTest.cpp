#include "data/resources/ResourceService.h"
#include "services/progress/SaveReason.h"
#include "support/GameTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <regex>

namespace app {
namespace {

/// Each run of the game is a process of its own that counts up in gold, saving every frame, until it is killed.
/// Set CASTLE_KILLS for a longer trial.
class KilledWhileSavingTest : public tests::GameTest {
protected:
    struct Life {
        int Loaded = -1;
        int LastSaved = -1;
    };

    Life LiveUntilKilled(int microseconds) {
        std::array<int, 2> reports{};
        if (pipe(reports.data()) != 0)
            Fail("No pipe");
        const pid_t game = fork();
        if (game < 0)
            Fail("No process");
        if (game == 0)
            CountForEver(reports[1]);
        close(reports[1]);

        Life life;
        if (read(reports[0], &life.Loaded, sizeof(int)) == sizeof(int))
            usleep(microseconds);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        life.LastSaved = life.Loaded;
        while (read(reports[0], &life.LastSaved, sizeof(int)) == sizeof(int)) {
        }
        close(reports[0]);
        return life;
    }

private:
    /// Reports the gold that it loaded, and then each amount once the frames that save it are over.
    [[noreturn]] void CountForEver(int reports) {
        Log::Guard([&] {
            // The test itself holds the lock on the usual directory.
            Options.DataDirectory = Folder / "killed";
            Restart();
            auto& resources = Get<data::ResourceService>();
            for (int gold = resources.GetAmount(data::ResourceType::Gold); write(reports, &gold, sizeof gold) > 0;
                 ++gold) {
                resources.AddResource(data::ResourceType::Gold, 1, services::SaveReason::Util_ChangeResource);
                ThePlayer.RunFrames(2);
            }
        });
        _exit(1);
    }
};

TEST_F(KilledWhileSavingTest, TheNextStartHasEveryFinishedSave) {
    const char* asked = std::getenv("CASTLE_KILLS");
    const int64_t kills = strings::ParseInteger(asked ? asked : "").value_or(6);
    RandomStream moments(1);
    Life previous = LiveUntilKilled(50'000);
    for (int64_t round = 0; round < kills; ++round) {
        const Life life = LiveUntilKilled(math::RoundToInt(moments.Range(0, 50'000)));
        ASSERT_GE(life.Loaded, 0) << "start " << round << " failed";
        ASSERT_THAT(life.Loaded - previous.LastSaved, testing::AnyOf(0, 1)) << "start " << round;
        previous = life;
    }

    // The writes that the kills cut short leave temporaries beside the preferences and in the cloud; a start removes
    // them, as the kills above do not hold them any more.
    Options.DataDirectory = Folder / "killed";
    Restart();
    const std::regex temporary(R"(.*\.(json|key)\.(tmp-\w+-)?[A-Za-z0-9]{6})");
    for (const std::filesystem::path& folder : {Options.DataDirectory, Options.DataDirectory / "cloud"}) {
        if (!std::filesystem::is_directory(folder))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            EXPECT_FALSE(std::regex_match(entry.path().filename().string(), temporary)) << entry.path();
    }
}

} // namespace
} // namespace app
