#include "support/GameItself.h"

#include "host/BuildPaths.h"
#include "support/Process.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <thread>

namespace tests {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

/// The files that every save writes.
const std::vector<fs::path> WrittenBySave{"clock.json", "preferences.spare.json"};

std::string TestName() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? fmt::format("{0}.{1}", test->test_suite_name(), test->name()) : "test";
    std::ranges::replace_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); }, '-');
    return name;
}

} // namespace

GameItselfTest::GameItselfTest()
    : Folder(fs::temp_directory_path() / fmt::format("castle-itself-{0}-{1}", getpid(), TestName())),
      Data(Folder / "data") {
    fs::remove_all(Folder);
    fs::create_directories(Folder);
}

GameItselfTest::~GameItselfTest() {
    if (_isMounted)
        umount2(Data.c_str(), MNT_DETACH);
    // A case may have taken the right to write from a folder; its files go all the same.
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(Folder, fs::directory_options::skip_permission_denied, error);
         entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (entry->is_directory(error) && !entry->is_symlink(error))
            fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    fs::permissions(Folder, fs::perms::owner_all, fs::perm_options::add, error);
    if (fs::exists(Data, error))
        fs::permissions(Data, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(Folder, error);
}

GameItselfTest::Run GameItselfTest::Play(const Until& until, std::chrono::seconds patience) {
    return Play(until, {}, patience);
}

GameItselfTest::Run GameItselfTest::Play(const Until& until, const std::function<void()>& whileRunning,
                                         std::chrono::seconds patience) {
    const fs::path game = fs::path(host::BuildFolder) / "castle-defence";
    if (!fs::exists(game))
        ADD_FAILURE() << "the game is not built: " << game;
    _before.clear();
    for (const fs::path& name : WrittenBySave)
        _before.emplace_back(name, StampOf(name));

    const fs::path log = Folder / fmt::format("game-{0}.log", ++_runs);
    Run run;
    Process process({game.string(), "--data-dir", Data.string()},
                    {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
                     "HOME=" + Folder.string()},
                    log);
    for (const auto end = std::chrono::steady_clock::now() + patience;
         process.IsRunning() && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(100ms);
        if (until ? until(ReadText(log)) : HasSaved()) {
            run.IsAwaitedSeen = true;
            break;
        }
    }
    // A little longer, so that the menu is up and has saved what its start changes, as a player would see it.
    if (run.IsAwaitedSeen)
        process.Wait(2s);
    if (whileRunning && run.IsAwaitedSeen && process.IsRunning())
        whileRunning();
    if (process.IsRunning())
        kill(process.Id(), SIGTERM);
    run.ExitCode = process.Wait(60s);
    run.Output = ReadText(log);
    return run;
}

bool GameItselfTest::HasSaved() const {
    return std::ranges::all_of(_before, [this](const auto& before) {
        const Stamp now = StampOf(before.first);
        return now.Exists && now != before.second;
    });
}

GameItselfTest::Stamp GameItselfTest::StampOf(const fs::path& name) const {
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(Data / name, error);
    return error ? Stamp{} : Stamp{true, time};
}

void GameItselfTest::Write(const fs::path& name, const std::string& text) const {
    fs::create_directories((Data / name).parent_path());
    std::ofstream(Data / name, std::ios::binary | std::ios::trunc) << text;
}

std::string GameItselfTest::Read(const fs::path& name) const {
    return ReadText(Data / name);
}

void GameItselfTest::Link(const fs::path& name, const fs::path& target) const {
    fs::create_directories((Data / name).parent_path());
    fs::create_symlink(target, Data / name);
}

std::vector<std::string> GameItselfTest::Names() const {
    std::vector<std::string> names;
    std::error_code error;
    for (auto entry = fs::directory_iterator(Data, error); !error && entry != fs::directory_iterator();
         entry.increment(error))
        names.push_back(entry->path().filename().string());
    std::ranges::sort(names);
    return names;
}

std::string GameItselfTest::MountSmallDisk(size_t bytes) {
    // The mounts of the test's own, which no other program sees and which end with it.
    if (unshare(CLONE_NEWNS) != 0)
        return fmt::format("the test may not have mounts of its own: {0}", std::strerror(errno));
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return fmt::format("the mounts cannot be made private: {0}", std::strerror(errno));
    fs::create_directories(Data);
    if (mount("castle-itself", Data.c_str(), "tmpfs", 0, fmt::format("size={0},mode=0700", bytes).c_str()) != 0)
        return fmt::format("a disk in memory cannot be mounted: {0}", std::strerror(errno));
    _isMounted = true;
    return "";
}

void GameItselfTest::FillDisk() const {
    const int filler = open((Data / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(filler, 0) << std::strerror(errno);
    const std::string block(4096, 'x');
    // Smaller pieces fill what the last block could not.
    for (size_t size = block.size(); size > 0; size /= 2) {
        while (write(filler, block.data(), size) == static_cast<ssize_t>(size)) {
        }
    }
    close(filler);
}

std::string GameItselfTest::MakeDiskReadOnly() const {
    if (mount(nullptr, Data.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return fmt::format("the disk cannot be made read-only: {0}", std::strerror(errno));
    return "";
}

std::string GameItselfTest::MidGame() {
    // The scripts of play mark every tutorial done by a word that only they read; here none is done, so that the
    // game reads the whole progress without a repair.
    nlohmann::ordered_json progress =
        nlohmann::ordered_json::parse(ReadText(fs::path(host::SourceFolder) / "tests/play/saves/mid-game.json"));
    progress["Tutorials"]["_completedTutorials"] = nlohmann::ordered_json::array();
    return progress.dump();
}

std::string GameItselfTest::StoreOf(const std::string& progress) {
    return nlohmann::ordered_json{{"progress", progress}}.dump();
}

std::optional<int> GameItselfTest::StageIn(const std::string& store) {
    const nlohmann::json values = nlohmann::json::parse(store, nullptr, false);
    if (!values.is_object() || !values.contains("progress") || !values["progress"].is_string())
        return std::nullopt;
    const nlohmann::json progress = nlohmann::json::parse(values["progress"].get<std::string>(), nullptr, false);
    if (!progress.is_object())
        return std::nullopt;
    const nlohmann::json level = progress.value("/Battles/BattleLevel"_json_pointer, nlohmann::json());
    return level.is_number_integer() ? std::optional(level.get<int>()) : std::optional(1);
}

int GameItselfTest::CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

void GameItselfTest::ExpectCleanRun(const Run& run) {
    using ::testing::HasSubstr;
    using ::testing::Not;
    EXPECT_TRUE(run.IsAwaitedSeen) << "the game never showed what the test waited for:\n" << run.Output;
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_THAT(run.Output, Not(HasSubstr("Sanitizer")));
    EXPECT_THAT(run.Output, Not(HasSubstr("runtime error")));
}

} // namespace tests
