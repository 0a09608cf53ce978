/*
 * Runs the built game as a separate process on a data folder of the test's own, and collects its
 * exit status and log for the test to judge. Each run notes the state of the saved files, starts
 * the game, waits for a sign in the log or for a fresh save, lets the test interfere, and then
 * asks the game to quit. A run must afterwards be judged as clean or as a stopped start, or the
 * test fails at its end. Disks that can be full or read-only are mounted in a private namespace,
 * which has to be set up before the game starts.
 */
#include "support/GameItself.h"

#include "host/BuildPaths.h"
#include "host/services/Temporaries.h"
#include "support/Process.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <thread>

namespace tests {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

/// The files that every save writes.
const std::vector<fs::path> WrittenBySave{"clock.json", "preferences.spare.json"};

// Other characters become dashes, so that the name stays a single path component: "Suite.Case/0"
// gives "Suite-Case-0". Outside a running test the name is "test".
std::string TestName() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? fmt::format("{0}.{1}", test->test_suite_name(), test->name()) : "test";
    std::ranges::replace_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); }, '-');
    return name;
}

/// The start of the name of each test's folder, which goes on with the number of the process that made it.
constexpr std::string_view FolderPrefix = "castle-itself-";

/// Removes a test's folder, even where a case took the right to write from a folder of it.
void RemoveFolder(const fs::path& folder) {
    std::error_code error;
    // The folder itself comes first, because the walk below cannot open it without these rights.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, error);
    for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        // The iterator enters a folder only on its next increment, so rights granted here come in
        // time for that. Links are passed over, as changing their permissions would change the
        // target, which may lie outside the test's folder.
        if (entry->is_directory(error) && !entry->is_symlink(error))
            fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    fs::remove_all(folder, error);
}

/// The mounts at or below `folder` in a table of mounts, as /proc lists them.
std::vector<std::string> MountsIn(const std::string& table, const fs::path& folder) {
    std::vector<std::string> found;
    const std::string prefix = folder.string();
    for (size_t start = 0; start < table.size();) {
        // A last line without a line break ends at the end of the table.
        const size_t end = std::min(table.find('\n', start), table.size());
        const std::string line = table.substr(start, end - start);
        start = end + 1;
        const size_t from = line.find(' ');
        const size_t to = line.find(' ', from + 1);
        if (from == std::string::npos || to == std::string::npos)
            continue;
        const std::string point = line.substr(from + 1, to - from - 1);
        // The slash keeps out neighbours that merely begin alike: "/tmp/a-1" must not match
        // "/tmp/a-10".
        if (point == prefix || point.starts_with(prefix + "/"))
            found.push_back(line);
    }
    return found;
}

} // namespace

GameItselfTest::GameItselfTest()
    : Folder(fs::temp_directory_path() / fmt::format("{0}{1}-{2}", FolderPrefix, getpid(), TestName())),
      Data(Folder / "data") {
    RemoveLeftovers();
    fs::remove_all(Folder);
    fs::create_directories(Folder);
    // Opened before a test can call MountSmallDisk. The descriptor stays tied to the mount
    // namespace it was opened in, so later reads still show the shared mounts even when the test
    // has moved to a namespace of its own.
    _sharedMounts = open("/proc/self/mounts", O_RDONLY | O_CLOEXEC);
}

GameItselfTest::~GameItselfTest() {
    if (_sharedMounts >= 0)
        close(_sharedMounts);
    // Unmounted before the folder is removed, since a mount point cannot be deleted. Detaching
    // works even while something still holds a file open on the disk.
    if (_isMounted)
        umount2(Data.c_str(), MNT_DETACH);
    RemoveFolder(Folder);
}

void GameItselfTest::TearDown() {
    // A test that failed or was skipped may have ended before it could judge its runs, so a
    // complaint here would only hide the real cause.
    if (HasFailure() || IsSkipped())
        return;
    for (size_t run = 0; run < _judged.size(); ++run)
        EXPECT_TRUE(*_judged[run]) << "run " << run + 1
                                   << " of the game was judged neither by ExpectCleanRun nor by ExpectStoppedStart";
}

void GameItselfTest::RemoveLeftovers() {
    std::error_code error;
    for (auto entry = fs::directory_iterator(fs::temp_directory_path(), error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(FolderPrefix))
            continue;
        // The number ends at the first character that is no digit: "castle-itself-4321-Suite-Case"
        // gives 4321. A name without a number gives 0, which is ruled out below because kill would
        // take it for a whole process group.
        const pid_t owner = static_cast<pid_t>(std::atol(name.c_str() + FolderPrefix.size()));
        // A process that is gone leaves its folder for good; one that is alive, even another's, may still use it.
        if (owner > 0 && kill(owner, 0) != 0 && errno == ESRCH)
            RemoveFolder(entry->path());
    }
}

GameItselfTest::Run GameItselfTest::Play(const Until& until, std::chrono::seconds patience) {
    return Start(until, {}, patience, false);
}

GameItselfTest::Run GameItselfTest::Play(const Until& until, const std::function<void()>& whileRunning,
                                         std::chrono::seconds patience) {
    return Start(until, whileRunning, patience, false);
}

GameItselfTest::Run GameItselfTest::PlayAStartThatStops(std::chrono::seconds patience) {
    return Start({}, {}, patience, true);
}

// All ways to play end up here. Without `until`, the awaited sign is a save that renews every file
// in `WrittenBySave`. With `isMeantToStop`, the only sign is that the process ends within
// `patience`.
GameItselfTest::Run GameItselfTest::Start(const Until& until, const std::function<void()>& whileRunning,
                                          std::chrono::seconds patience, bool isMeantToStop) {
    const fs::path game = fs::path(host::BuildFolder) / "castle-defence";
    if (!fs::exists(game))
        ADD_FAILURE() << "the game is not built: " << game;
    // Stamped before the process starts, so that files left by an earlier run or written by the
    // test do not count as this run's save.
    _before.clear();
    for (const fs::path& name : WrittenBySave)
        _before.emplace_back(name, StampOf(name));

    // A disk mounted where every program sees it would outlive a test that is killed, as by a timeout.
    if (_sharedMounts >= 0) {
        std::string table;
        std::array<char, 4096> buffer{};
        // The descriptor serves every run, so it must be rewound to read the table afresh.
        lseek(_sharedMounts, 0, SEEK_SET);
        for (ssize_t size = 0; (size = read(_sharedMounts, buffer.data(), buffer.size())) > 0;)
            table.append(buffer.data(), static_cast<size_t>(size));
        for (const std::string& line : MountsIn(table, Folder))
            ADD_FAILURE() << "a disk of this test is mounted where every program sees it, so a killed test would "
                             "leave it behind; mount it with MountSmallDisk: "
                          << line;
    }

    const fs::path log = Folder / fmt::format("game-{0}.log", ++_runs);
    Run run;
    // The list and the returned run point to the same flag, which is how TearDown learns that a
    // run was judged.
    _judged.push_back(run.IsJudged);
    // HOME lies in the test's folder too, so whatever the game puts below it is removed with that
    // folder.
    Process process({game.string(), "--data-dir", Data.string()},
                    {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
                     "HOME=" + Folder.string()},
                    log, -1, IsWithoutRootPowers);
    for (const auto end = std::chrono::steady_clock::now() + patience;
         process.IsRunning() && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(100ms);
        if (isMeantToStop)
            continue;
        // The whole log is read again on each round, so `until` sees everything written so far and
        // not just the newest lines.
        if (until ? until(ReadText(log)) : HasSaved()) {
            run.IsAwaitedSeen = true;
            break;
        }
    }
    // A little longer, so that the menu is up and has saved what its start changes, as a player would see it.
    if (run.IsAwaitedSeen)
        process.Wait(2s);
    // Held still meanwhile, so that the change is whole before the game looks at the files again, whatever it was at.
    if (whileRunning && run.IsAwaitedSeen && process.IsRunning()) {
        kill(process.Id(), SIGSTOP);
        whileRunning();
        kill(process.Id(), SIGCONT);
    }
    // A start that stops has shown what it was meant to by ending.
    if (isMeantToStop)
        run.IsAwaitedSeen = !process.IsRunning();
    // Noted before the signal is sent, as afterwards an exit on request could not be told from one
    // the game made by itself.
    run.IsRunningWhenAsked = process.IsRunning();
    if (run.IsRunningWhenAsked)
        kill(process.Id(), SIGTERM);
    run.ExitCode = process.Wait(60s);
    run.Output = ReadText(log);
    ExpectNoSanitizerReport(run.Output);
    return run;
}

// A file that was there before must have a new time, while one that was missing only has to
// appear. All of them must pass, so a save that is half done does not count.
bool GameItselfTest::HasSaved() const {
    return std::ranges::all_of(_before, [this](const auto& before) {
        const Stamp now = StampOf(before.first);
        return now.Exists && now != before.second;
    });
}

GameItselfTest::Stamp GameItselfTest::StampOf(const fs::path& name) const {
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(Data / name, error);
    // Any error, such as a missing file, gives the empty stamp, which HasSaved takes as not
    // existing.
    return error ? Stamp{} : Stamp{true, time};
}

void GameItselfTest::Write(const fs::path& name, const std::string& text) const {
    fs::create_directories((Data / name).parent_path());
    std::ofstream(Data / name, std::ios::binary | std::ios::trunc) << text;
}

std::string GameItselfTest::Read(const fs::path& name) const {
    return ReadText(Data / name);
}

// The target need not exist, and a relative one is resolved from the folder that holds the link.
void GameItselfTest::Link(const fs::path& name, const fs::path& target) const {
    fs::create_directories((Data / name).parent_path());
    fs::create_symlink(target, Data / name);
}

// Sorted, since a directory lists its entries in no fixed order. A missing folder gives an empty
// list.
std::vector<std::string> GameItselfTest::Names() const {
    std::vector<std::string> names;
    std::error_code error;
    for (auto entry = fs::directory_iterator(Data, error); !error && entry != fs::directory_iterator();
         entry.increment(error))
        names.push_back(entry->path().filename().string());
    std::ranges::sort(names);
    return names;
}

// Takes the name the host would give a temporary for this file and puts `letters` in place of its
// last six characters, so a test can predict or plant such a name.
std::string GameItselfTest::Temporary(const std::string& letters, const std::string& file) const {
    std::string temporary = fs::path(host::TemporaryNameOf(Data / file)).filename().string();
    return temporary.replace(temporary.size() - 6, 6, letters);
}

// Returns the reason for a failure, or an empty text on success. Call it before writing files to
// `Data`, because the new disk covers what the folder held, and before playing, because the game
// inherits the namespace in force when it starts.
std::string GameItselfTest::MountSmallDisk(size_t bytes) {
    // The mounts of the test's own, which no other program sees and which end with it.
    if (unshare(CLONE_NEWNS) != 0)
        return fmt::format("the test may not have mounts of its own: {0}", std::strerror(errno));
    // A new namespace may still share mount events with the one it was copied from. Without this
    // step the disk mounted below could appear there as well.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return fmt::format("the mounts cannot be made private: {0}", std::strerror(errno));
    fs::create_directories(Data);
    if (mount("castle-itself", Data.c_str(), "tmpfs", 0, fmt::format("size={0},mode=0700", bytes).c_str()) != 0)
        return fmt::format("a disk in memory cannot be mounted: {0}", std::strerror(errno));
    _isMounted = true;
    return "";
}

// Meant for a disk from MountSmallDisk; without one, it fills whatever file system holds the
// temporary folder.
void GameItselfTest::FillDisk() const {
    const int filler = open((Data / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(filler, 0) << std::strerror(errno);
    const std::string block(4096, 'x');
    // Smaller pieces fill what the last block could not.
    for (size_t size = block.size(); size > 0; size /= 2) {
        // A full disk makes the write fail or come back short, which ends this size and moves on
        // to half of it, from 4096 down to single bytes. Afterwards not even one more byte fits in
        // the file.
        while (write(filler, block.data(), size) == static_cast<ssize_t>(size)) {
        }
    }
    close(filler);
}

std::string GameItselfTest::MakeDiskReadOnly() const {
    // Works only on a disk that is already mounted at `Data`, and fails while a file on it is open
    // for writing.
    if (mount(nullptr, Data.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return fmt::format("the disk cannot be made read-only: {0}", std::strerror(errno));
    return "";
}

// Root passes over permission bits, so the reading is done by a process that has given up those
// powers. The path travels as `$0` rather than inside the script, so spaces and quotes in it need
// no escaping.
bool GameItselfTest::IsReadableWithoutRootPowers(const fs::path& path) const {
    Process reader({"/bin/sh", "-c", R"(if [ -d "$0" ]; then ls -- "$0"; else cat -- "$0"; fi)", path.string()}, {},
                   Folder / "reader.log", -1, true);
    return reader.Wait(60s) == 0;
}

std::string GameItselfTest::MidGame() {
    // The scripts of play mark every tutorial done by a word that only they read; here none is done, so that the
    // game reads the whole progress without a repair.
    nlohmann::ordered_json progress =
        nlohmann::ordered_json::parse(ReadText(fs::path(host::SourceFolder) / "tests/play/saves/mid-game.json"));
    progress["Tutorials"]["_completedTutorials"] = nlohmann::ordered_json::array();
    return progress.dump();
}

// The progress is stored as a string and not as a nested object, so its JSON is encoded twice:
// `{}` becomes `{"progress":"{}"}`.
std::string GameItselfTest::StoreOf(const std::string& progress) {
    return nlohmann::ordered_json{{"progress", progress}}.dump();
}

// Undoes both layers of StoreOf. Text that does not parse gives a discarded value instead of an
// exception, and that is no object, so a damaged store yields none.
std::optional<int> GameItselfTest::StageIn(const std::string& store) {
    const nlohmann::json values = nlohmann::json::parse(store, nullptr, false);
    if (!values.is_object() || !values.contains("progress") || !values["progress"].is_string())
        return std::nullopt;
    const nlohmann::json progress = nlohmann::json::parse(values["progress"].get<std::string>(), nullptr, false);
    if (!progress.is_object())
        return std::nullopt;
    const nlohmann::json level = progress.value("/Battles/BattleLevel"_json_pointer, nlohmann::json());
    // A readable progress without a whole number for the level counts as stage 1, so a progress of
    // `{}` gives 1 and not none.
    return level.is_number_integer() ? std::optional(level.get<int>()) : std::optional(1);
}

// Counts without overlap: "aa" occurs once in "aaa". The part must not be empty, since the search
// moves on by its length.
int GameItselfTest::CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

void GameItselfTest::ExpectCleanRun(const Run& run) {
    *run.IsJudged = true;
    if (!run.IsRunningWhenAsked) {
        ADD_FAILURE() << "the game had ended by itself, with status "
                      << (run.ExitCode ? std::to_string(*run.ExitCode) : "none")
                      << (run.IsAwaitedSeen ? ", after it showed what the test waited for"
                                            : ", and never showed what the test waited for")
                      << ", before the test asked it to quit:\n"
                      << run.Output;
        // The remaining checks would only repeat this failure, as the status is not an answer to a
        // request to quit.
        return;
    }
    EXPECT_TRUE(run.IsAwaitedSeen) << "the game never showed what the test waited for:\n" << run.Output;
    EXPECT_EQ(run.ExitCode, 0) << "the game did not quit as it was asked:\n" << run.Output;
}

void GameItselfTest::ExpectStoppedStart(const Run& run, int exitCode) {
    *run.IsJudged = true;
    EXPECT_FALSE(run.IsRunningWhenAsked) << "the start did not stop: the game still ran when the test asked it to "
                                            "quit:\n"
                                         << run.Output;
    // A run without a status equals no number, so it fails here too.
    EXPECT_EQ(run.ExitCode, exitCode) << run.Output;
}

void GameItselfTest::ExpectNoSanitizerReport(const std::string& output) {
    using ::testing::HasSubstr;
    using ::testing::Not;
    // Two texts are needed, because the undefined behaviour sanitizer reports a "runtime error"
    // without necessarily naming itself.
    EXPECT_THAT(output, Not(HasSubstr("Sanitizer"))) << "a sanitizer spoke";
    EXPECT_THAT(output, Not(HasSubstr("runtime error"))) << "a sanitizer spoke";
}

} // namespace tests
