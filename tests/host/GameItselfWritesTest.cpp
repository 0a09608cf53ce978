#include "host/BuildPaths.h"
#include "support/GameItself.h"
#include "support/Process.h"

#include <gmock/gmock.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>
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
}

/// A small file system of its own in place of the data folder, which the test fills.
class SmallDisk {
public:
    explicit SmallDisk(fs::path folder) : _folder(std::move(folder)) {
        fs::create_directories(_folder);
        IsMounted = mount("tmpfs", _folder.c_str(), "tmpfs", 0, "size=256k,mode=0700") == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (IsMounted)
            umount2(_folder.c_str(), MNT_DETACH);
    }

    /// Takes all the room that is left.
    void Fill() const {
        std::ofstream filler(_folder / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())).flush()) {
        }
    }

    bool IsMounted = false;

private:
    fs::path _folder;
};

TEST_F(GameItselfTest, AFullDiskIsToldOnceForEachFileNotAtEveryTry) {
    const SmallDisk disk(Data);
    if (!disk.IsMounted)
        GTEST_SKIP() << "this machine lets the test mount no file system of its own: " << std::strerror(errno);
    Write("preferences.json", StoreOf(MidGame()));
    ExpectCleanRun(Play());

    disk.Fill();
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
    const Run run = Play([](const std::string& output) { return output.find("cannot be read") != std::string::npos; });
    EXPECT_TRUE(run.IsAwaitedSeen) << run.Output;
    EXPECT_EQ(Names(), (std::vector<std::string>{"lock", "preferences.json"})) << run.Output;
    EXPECT_EQ(Read("preferences.json"), store);
}

TEST_F(GameItselfTest, AGameWhoseFolderIsDeletedWritesNoMoreOnceAnotherGameHasStartedThere) {
    Write("preferences.json", StoreOf(MidGame()));
    std::vector<std::string> environment = Unseen;
    environment.push_back("HOME=" + Folder.string());
    Process first({Game.string(), "--data-dir", Data.string()}, environment, Folder / "first.log");
    const auto end = std::chrono::steady_clock::now() + 120s;
    while (!fs::exists(Data / "clock.json") && first.IsRunning() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(fs::exists(Data / "clock.json")) << ReadText(Folder / "first.log");
    // Until the first game has made the saves of its start: one made after the folder is gone would take it back
    // before the second game starts.
    std::error_code error;
    fs::file_time_type last = fs::last_write_time(Data / "clock.json", error);
    for (std::chrono::milliseconds quiet{}; quiet < 3s && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(100ms);
        const fs::file_time_type now = fs::last_write_time(Data / "clock.json", error);
        quiet = now == last ? quiet + 100ms : 0ms;
        last = now;
    }

    // The player deletes the folder to start afresh, and starts a second game there while the first still runs. The
    // first is asked to quit while the second holds the folder, and saves as it quits.
    fs::remove_all(Data);
    const Run second = Play({}, [&] {
        kill(first.Id(), SIGTERM);
        EXPECT_EQ(first.Wait(60s), 0);
    });
    ExpectCleanRun(second);
    ASSERT_EQ(StageIn(Read("preferences.json")), 1) << second.Output;
    const std::string output = ReadText(Folder / "first.log");
    EXPECT_EQ(StageIn(Read("preferences.spare.json")), 1) << output;
    EXPECT_EQ(CountOf(output, "Another game now uses"), 1) << output;
    EXPECT_THAT(output, Not(HasSubstr("has taken it"))) << "the lock that the second game holds is its own";
    EXPECT_THAT(output, Not(HasSubstr("cannot be set aside"))) << "told as another game's folder alone";
    EXPECT_FALSE(fs::exists(Data / "preferences.json.damaged-1")) << "the first game wrote nothing there";
}

} // namespace
} // namespace tests
