#include "host/BuildPaths.h"
#include "support/GameItself.h"
#include "support/Process.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace tests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;

/// What no write may replace: a private character device where the test may make one (a copy of the system's null
/// device, in the test's own folder), else a pipe.
fs::file_type MakeNode(const fs::path& path) {
    if (mknod(path.c_str(), S_IFCHR | S_IRUSR | S_IWUSR, makedev(1, 3)) == 0)
        return fs::file_type::character;
    EXPECT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0) << path;
    return fs::file_type::fifo;
}

const fs::path Game = fs::path(host::BuildFolder) / "castle-defence";
const std::vector<std::string> Unseen{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                      "ASAN_OPTIONS=detect_leaks=0"};

TEST_F(GameItselfTest, ClockAndEventsLinkedToADeviceAreLeftAsTheyAreAndToldOnce) {
    fs::create_directories(Folder / "nodes");
    const fs::file_type clock = MakeNode(Folder / "nodes/clock");
    const fs::file_type events = MakeNode(Folder / "nodes/events");
    Write("preferences.json", StoreOf(MidGame()));
    Link("clock.json", Folder / "nodes/clock");
    Link("analytics.log", Folder / "nodes/events");

    const std::string clockTold = "clock.json': it is a link to";
    const std::string eventsTold = "analytics.log': it is a link to";
    const Run run = Play([&](const std::string& output) {
        return output.find(clockTold) != std::string::npos && output.find(eventsTold) != std::string::npos;
    });
    ExpectCleanRun(run);
    EXPECT_EQ(fs::symlink_status(Folder / "nodes/clock").type(), clock);
    EXPECT_EQ(fs::symlink_status(Folder / "nodes/events").type(), events);
    EXPECT_EQ(fs::read_symlink(Data / "clock.json"), Folder / "nodes/clock");
    EXPECT_EQ(fs::read_symlink(Data / "analytics.log"), Folder / "nodes/events");
    EXPECT_EQ(CountOf(run.Output, clockTold), 1) << run.Output;
    EXPECT_EQ(CountOf(run.Output, eventsTold), 1) << run.Output;
    EXPECT_EQ(StageIn(Read("preferences.spare.json")), 12) << "the saves go on";
}

// A store linked to one of the system's own files, which reads otherwise at every look and takes no write: the spare
// takes the saves and the failing write is told once. What the first save found is kept, and nothing anew at each of
// the tries that follow, one in each frame.
TEST_F(GameItselfTest, AStoreLinkedToAFileThatReadsOtherwiseAtEachLookIsNotKeptAtEachTry) {
    const fs::path changing = "/proc/sys/kernel/random/uuid";
    if (!fs::exists(changing))
        GTEST_SKIP() << "no file here reads otherwise at every look";
    Write("preferences.spare.json", StoreOf(MidGame()));
    Link("preferences.json", changing);
    const Run run = Play();
    ExpectCleanRun(run);
    EXPECT_EQ(StageIn(Read("preferences.spare.json")), 12) << "the saves go on";
    EXPECT_TRUE(fs::is_symlink(Data / "preferences.json"));
    const std::vector<std::string> names = Names();
    // What the start read, and what stood there at the first try.
    const auto isKept = [](const std::string& name) { return name.find(".damaged-") != std::string::npos; };
    EXPECT_LE(std::ranges::count_if(names, isKept), 2) << run.Output;
    EXPECT_EQ(CountOf(run.Output, fmt::format("Cannot write '{0}'", (Data / "preferences.json").string())), 1)
        << run.Output;
}

TEST_F(GameItselfTest, AFolderThatMayNotBeWrittenStopsTheStartThoughAnEarlierRunsLockIsThere) {
    Write("preferences.json", StoreOf(MidGame()));
    Write("lock", "");
    // Root may write anywhere: the game then runs as a user who may not.
    std::vector<std::string> words{Game.string(), "--data-dir", Data.string()};
    if (geteuid() == 0) {
        if (!fs::exists("/usr/bin/setpriv"))
            GTEST_SKIP() << "this test runs as root, and has no way to start the game as another user";
        words.insert(words.begin(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
        for (const fs::path& path : {Data, Data / "lock", Data / "preferences.json"})
            ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0) << path;
        fs::permissions(Folder, fs::perms::others_exec, fs::perm_options::add);
    }
    fs::permissions(Data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    std::vector<std::string> environment = Unseen;
    environment.push_back("HOME=" + Folder.string());

    Process game(words, environment, Folder / "game.log");
    const std::optional<int> exitCode = game.Wait(60s);
    const std::string output = ReadText(Folder / "game.log");
    EXPECT_NE(exitCode, std::nullopt) << "the game went on:\n" << output;
    EXPECT_NE(exitCode, 0) << output;
    EXPECT_THAT(output, HasSubstr(fmt::format("Cannot use '{0}': Permission denied", Data.string())));
    EXPECT_EQ(Names(), (std::vector<std::string>{"lock", "preferences.json"}));
    EXPECT_EQ(CountOf(output, "Cannot write"), 0) << output;
    ExpectNoSanitizerReport(output);
}

TEST_F(GameItselfTest, AFullDiskIsToldOnceForEachFileNotAtEveryTry) {
    if (const std::string why = MountSmallDisk(size_t{256} << 10); !why.empty())
        GTEST_SKIP() << why;
    Write("preferences.json", StoreOf(MidGame()));
    ExpectCleanRun(Play());

    FillDisk();
    // Every frame tries again, and each of the frames after the first failure would tell of it anew.
    const Run run = Play([](const std::string& output) { return output.find("No space left") != std::string::npos; });
    ExpectCleanRun(run);
    EXPECT_EQ(CountOf(run.Output, "preferences.spare.json': No space left"), 1) << run.Output;
    EXPECT_EQ(CountOf(run.Output, "preferences.json': No space left"), 1) << run.Output;
    EXPECT_EQ(StageIn(Read("preferences.json")), 12);
}

TEST_F(GameItselfTest, AStartThatStopsMakesNothingButTheLock) {
    const std::string store = StoreOf("{ damaged");
    Write("preferences.json", store);
    // The start stops, and as nobody can see its window, the game ends, failed.
    const Run run = PlayAStartThatStops();
    EXPECT_THAT(run.Output, HasSubstr("cannot be read"));
    ExpectStoppedStart(run, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"lock", "preferences.json"})) << run.Output;
    EXPECT_EQ(Read("preferences.json"), store);
}

TEST_F(GameItselfTest, AGameWhoseFolderIsDeletedWritesNoMoreOnceAnotherGameHasStartedThere) {
    Write("preferences.json", StoreOf(MidGame()));
    std::vector<std::string> environment = Unseen;
    environment.push_back("HOME=" + Folder.string());
    Process first({Game.string(), "--data-dir", Data.string()}, environment, Folder / "first.log");
    const auto end = std::chrono::steady_clock::now() + 120s;
    const auto isSaved = [&] { return fs::exists(Data / "clock.json") && fs::exists(Data / "preferences.spare.json"); };
    while (!isSaved() && first.IsRunning() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(isSaved()) << "the first game never saved:\n" << ReadText(Folder / "first.log");
    // Held still until the second game has started: a save that it made after the folder is gone would take the
    // folder back, as it should, and the second game would then be refused.
    ASSERT_EQ(kill(first.Id(), SIGSTOP), 0);
    siginfo_t stopped{};
    ASSERT_EQ(waitid(P_PID, static_cast<id_t>(first.Id()), &stopped, WSTOPPED | WEXITED | WNOWAIT), 0)
        << std::strerror(errno);
    ASSERT_EQ(stopped.si_code, CLD_STOPPED) << "the first game ended instead:\n" << ReadText(Folder / "first.log");

    // The player deletes the folder to start afresh, and starts a second game there while the first still runs. The
    // first goes on, and is asked to quit, while the second holds the folder: it saves as it quits.
    fs::remove_all(Data);
    std::optional<int> exitCode;
    const std::string told = "Another game now uses";
    const Run second = Play({}, [&] {
        // Let go, the first game finds the other's lock at its next save and tells it; it plays on, unsaved.
        kill(first.Id(), SIGCONT);
        for (const auto bound = std::chrono::steady_clock::now() + 120s;
             ReadText(Folder / "first.log").find(told) == std::string::npos && first.IsRunning() &&
             std::chrono::steady_clock::now() < bound;)
            std::this_thread::sleep_for(100ms);
        // A little longer, so that a game that gave up on seeing the other would have ended.
        first.Wait(2s);
        ASSERT_TRUE(first.IsRunning()) << "the first game had ended by itself:\n" << ReadText(Folder / "first.log");
        ASSERT_THAT(ReadText(Folder / "first.log"), HasSubstr(told)) << "the first game never told of the other";
        kill(first.Id(), SIGTERM);
        exitCode = first.Wait(60s);
    });
    ExpectCleanRun(second);
    ASSERT_EQ(StageIn(Read("preferences.json")), 1) << second.Output;
    const std::string output = ReadText(Folder / "first.log");
    EXPECT_EQ(exitCode, 0) << output;
    ExpectNoSanitizerReport(output);
    EXPECT_EQ(StageIn(Read("preferences.spare.json")), 1) << output;
    EXPECT_EQ(CountOf(output, "Another game now uses"), 1) << output;
    EXPECT_THAT(output, Not(HasSubstr("has taken it"))) << "the lock that the second game holds is its own";
    EXPECT_THAT(output, Not(HasSubstr("cannot be set aside"))) << "told as another game's folder alone";
    EXPECT_FALSE(fs::exists(Data / "preferences.json.damaged-1")) << "the first game wrote nothing there";
}

// A test that is killed, as by a timeout, leaves its folder; a later run removes it once its process is gone.
TEST_F(GameItselfTest, AFolderLeftByATestThatIsOverIsRemovedAndOneInUseStays) {
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const fs::path left = fs::temp_directory_path() / fmt::format("castle-itself-{0}-Killed", gone);
    fs::create_directories(left / "data/inner");
    fs::permissions(left / "data", fs::perms::owner_read | fs::perms::owner_exec);

    RemoveLeftovers();
    EXPECT_FALSE(fs::exists(left)) << "the folder of a test that is over is left behind";
    EXPECT_TRUE(fs::is_directory(Folder)) << "the folder of a live test is removed";
}

} // namespace
} // namespace tests
