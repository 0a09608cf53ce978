#include "engine/core/Strings.h"
#include "host/BuildPaths.h"
#include "support/EngineTest.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace tests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// A program started with exactly these words and environment, its output going to a file.
class Process {
public:
    /// `passedOn`, when given, stays open in the program as descriptor 3.
    Process(std::vector<std::string> words, std::vector<std::string> environment, const fs::path& output,
            int passedOn = -1) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (passedOn >= 0)
            posix_spawn_file_actions_adddup2(&actions, passedOn, 3);
        std::vector<char*> arguments = Pointers(words);
        std::vector<char*> variables = Pointers(environment);
        if (posix_spawnp(&_id, words[0].c_str(), &actions, nullptr, arguments.data(), variables.data()) != 0)
            _id = -1;
        posix_spawn_file_actions_destroy(&actions);
    }

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    /// Asks first, so that a display server can remove its lock and socket.
    ~Process() {
        if (!IsRunning())
            return;
        kill(_id, SIGTERM);
        if (!Wait(2s))
            kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }

    bool IsStarted() const { return _id > 0; }
    bool IsRunning() { return IsStarted() && !Wait(0s); }

    /// The exit code, once the program has ended within the time.
    std::optional<int> Wait(std::chrono::milliseconds time) {
        for (const auto end = std::chrono::steady_clock::now() + time; IsStarted() && !_exitCode;) {
            int status = 0;
            if (waitpid(_id, &status, WNOHANG) == _id)
                _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            else if (std::chrono::steady_clock::now() >= end)
                break;
            else
                std::this_thread::sleep_for(20ms);
        }
        return _exitCode;
    }

private:
    static std::vector<char*> Pointers(std::vector<std::string>& words) {
        std::vector<char*> pointers;
        for (std::string& word : words)
            pointers.push_back(word.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    pid_t _id = -1;
    std::optional<int> _exitCode;
};

bool IsInstalled(const std::string& program) {
    return std::system(fmt::format("command -v {0} >/dev/null 2>&1", program).c_str()) == 0;
}

std::string ReadText(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The program itself, started as a player would from a desktop, which here is a virtual display.
class FailureWindowTest : public ::testing::Test {
protected:
    FailureWindowTest() : Folder(fs::temp_directory_path() / fmt::format("castle-failure-{0}", getpid())) {
        fs::create_directories(Folder);
        std::ofstream(Folder / "settings.json") << "{ broken";
    }
    ~FailureWindowTest() override { fs::remove_all(Folder); }

    Process StartGame(std::vector<std::string> environment) const {
        environment.emplace_back("SDL_AUDIODRIVER=dummy");
        environment.emplace_back("ASAN_OPTIONS=detect_leaks=0");
        return Process({(fs::path(host::BuildFolder) / "castle-defence").string(), "--data-dir",
                        (Folder / "data").string(), "--settings", (Folder / "settings.json").string()},
                       std::move(environment), Folder / "game.log");
    }

    const fs::path Folder;
};

TEST_F(FailureWindowTest, AGameThatCannotStartSaysWhyInAWindowOnlyOnADesktop) {
    ASSERT_TRUE(fs::exists(fs::path(host::BuildFolder) / "castle-defence"));
    const std::string message = "settings.json: line 1 is not valid JSON";

    Process unseen = StartGame({"SDL_VIDEODRIVER=offscreen"});
    EXPECT_EQ(unseen.Wait(60s), 1);
    EXPECT_THAT(ReadText(Folder / "game.log"), ::testing::HasSubstr(message));

    if (!IsInstalled("Xvfb") || !IsInstalled("xwininfo"))
        GTEST_SKIP() << "a virtual display needs Xvfb and xwininfo";
    // The display picks a free number and tells it through a pipe. Descriptors of the pipe are kept from the game.
    std::array<int, 2> pipeEnds{};
    ASSERT_EQ(pipe2(pipeEnds.data(), O_CLOEXEC), 0);
    const int writeEnd = fcntl(pipeEnds[1], F_DUPFD_CLOEXEC, 10);
    close(pipeEnds[1]);
    Process display({"Xvfb", "-displayfd", "3", "-nolisten", "tcp"}, {}, Folder / "display.log", writeEnd);
    close(writeEnd);
    std::array<char, 16> number{};
    ASSERT_GT(read(pipeEnds[0], number.data(), number.size() - 1), 0) << ReadText(Folder / "display.log");
    close(pipeEnds[0]);
    const std::string name = ":" + std::string(engine::strings::Trim(number.data()));

    // The number comes before the display is ready to draw.
    const std::string probe = fmt::format("xwininfo -display {0} -root >/dev/null 2>&1", name);
    for (int tries = 0; tries < 100 && std::system(probe.c_str()) != 0; ++tries)
        std::this_thread::sleep_for(100ms);

    Process game = StartGame({"DISPLAY=" + name});
    bool isShown = false;
    for (int tries = 0; tries < 600 && !isShown && game.IsRunning(); ++tries) {
        std::this_thread::sleep_for(100ms);
        const fs::path windows = Folder / "windows.txt";
        std::system(
            fmt::format("xwininfo -display {0} -root -tree > '{1}' 2>/dev/null", name, windows.string()).c_str());
        isShown = engine::strings::Contains(ReadText(windows), "\"Castle Defence\"");
    }
    EXPECT_TRUE(isShown) << ReadText(Folder / "game.log");
    EXPECT_TRUE(game.IsRunning()) << "the window waits for the player";
}

} // namespace
} // namespace tests
