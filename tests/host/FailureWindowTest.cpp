#include "engine/core/Strings.h"
#include "host/BuildPaths.h"
#include "support/EngineTest.h"
#include "support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <thread>

namespace tests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool IsInstalled(const std::string& program) {
    return std::system(fmt::format("command -v {0} >/dev/null 2>&1", program).c_str()) == 0;
}

/// A virtual display of the test's own, which picks a free number. Its lock and socket go with it.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const fs::path& folder) : _folder(folder) {
        // The number comes through a pipe whose descriptors are kept from every other program.
        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC) != 0)
            return;
        const int writeEnd = fcntl(ends[1], F_DUPFD_CLOEXEC, 10);
        close(ends[1]);
        _server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "3", "-nolisten", "tcp"},
                        std::vector<std::string>{}, folder / "display.log", writeEnd);
        close(writeEnd);
        std::array<char, 16> number{};
        // A server that never tells its number leaves the test skipped, not hung. A signal to the test may cut the
        // wait short; the number is still on its way then.
        pollfd answer{.fd = ends[0], .events = POLLIN, .revents = 0};
        int ready = 0;
        do
            ready = poll(&answer, 1, 10'000);
        while (ready < 0 && errno == EINTR);
        ssize_t count = 0;
        do
            count = ready > 0 ? read(ends[0], number.data(), number.size() - 1) : 0;
        while (count < 0 && errno == EINTR);
        close(ends[0]);
        if (count <= 0)
            return;
        _number = engine::strings::Trim(number.data());

        // The number comes before the display is ready to draw.
        const std::string probe = fmt::format("xwininfo -display {0} -root >/dev/null 2>&1", Name());
        for (int tries = 0; tries < 100 && !_isReady; ++tries) {
            _isReady = std::system(probe.c_str()) == 0;
            if (!_isReady)
                std::this_thread::sleep_for(100ms);
        }
    }

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// A server that had to be killed leaves its lock and socket, which are removed while the lock still names it.
    ~VirtualDisplay() {
        const pid_t server = _server ? _server->Id() : -1;
        _server.reset();
        if (_number.empty())
            return;
        const fs::path lock = fmt::format("/tmp/.X{0}-lock", _number);
        if (engine::strings::Trim(ReadText(lock)) == std::to_string(server)) {
            std::error_code error;
            fs::remove(fmt::format("/tmp/.X11-unix/X{0}", _number), error);
            fs::remove(lock, error);
        }
    }

    bool IsReady() const { return _isReady; }
    std::string Name() const { return ":" + _number; }
    std::string Log() const { return ReadText(_folder / "display.log"); }

    bool Shows(const std::string& title) const {
        const fs::path windows = _folder / "windows.txt";
        std::system(
            fmt::format("xwininfo -display {0} -root -tree > '{1}' 2>/dev/null", Name(), windows.string()).c_str());
        return engine::strings::Contains(ReadText(windows), fmt::format("\"{0}\"", title));
    }

private:
    fs::path _folder;
    std::optional<Process> _server;
    std::string _number;
    bool _isReady = false;
};

/// The program itself, started as a player would from a desktop, which here is a virtual display.
class FailureWindowTest : public ::testing::Test {
protected:
    FailureWindowTest() : Folder(fs::temp_directory_path() / fmt::format("castle-failure-{0}", getpid())) {
        fs::create_directories(Folder);
        std::ofstream(Folder / "settings.json") << "{ broken";
    }
    ~FailureWindowTest() override { fs::remove_all(Folder); }

    Process StartGame(std::vector<std::string> environment) const {
        fs::remove(Folder / "game.log");
        environment.emplace_back("SDL_AUDIODRIVER=dummy");
        environment.emplace_back("ASAN_OPTIONS=detect_leaks=0");
        return Process({(fs::path(host::BuildFolder) / "castle-defence").string(), "--data-dir",
                        (Folder / "data").string(), "--settings", (Folder / "settings.json").string()},
                       std::move(environment), Folder / "game.log");
    }

    const fs::path Folder;
};

TEST_F(FailureWindowTest, AGameThatCannotStartSaysWhyInAWindowOnlyOnADesktop) {
    using ::testing::HasSubstr;
    using ::testing::Not;
    ASSERT_TRUE(fs::exists(fs::path(host::BuildFolder) / "castle-defence"));
    const std::string message = "settings.json: line 1 is not valid JSON";
    const std::string title = "Castle Defence";
    std::optional<VirtualDisplay> display;
    if (IsInstalled("Xvfb") && IsInstalled("xwininfo"))
        display.emplace(Folder);
    const bool hasDesktop = display && display->IsReady();

    // A driver that shows nothing makes no window, even with a desktop there to take one.
    for (const std::string driver : {"offscreen", "dummy"}) {
        std::vector<std::string> environment{"SDL_VIDEODRIVER=" + driver};
        if (hasDesktop)
            environment.push_back("DISPLAY=" + display->Name());
        Process unseen = StartGame(environment);
        bool isShown = false;
        for (int tries = 0; tries < 600 && !isShown && unseen.IsRunning(); ++tries) {
            std::this_thread::sleep_for(100ms);
            isShown = hasDesktop && display->Shows(title);
        }
        EXPECT_FALSE(isShown) << driver;
        EXPECT_EQ(unseen.Wait(0s), 1) << driver;
        // A sanitizer's report ends the program with the same code.
        const std::string log = ReadText(Folder / "game.log");
        EXPECT_THAT(log, HasSubstr(message)) << driver;
        EXPECT_THAT(log, Not(HasSubstr("Sanitizer"))) << driver;
        EXPECT_THAT(log, Not(HasSubstr("runtime error"))) << driver;
    }

    if (!display)
        GTEST_SKIP() << "a virtual display needs Xvfb and xwininfo";
    if (!hasDesktop)
        GTEST_SKIP() << "the virtual display did not start: " << display->Log();

    Process game = StartGame({"DISPLAY=" + display->Name()});
    bool isShown = false;
    for (int tries = 0; tries < 600 && !isShown && game.IsRunning(); ++tries) {
        std::this_thread::sleep_for(100ms);
        isShown = display->Shows(title);
    }
    EXPECT_TRUE(isShown) << ReadText(Folder / "game.log");
    EXPECT_TRUE(game.IsRunning()) << "the window waits for the player";
}

} // namespace
} // namespace tests
