#include "data/debug/CommonDebugger.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "host/services/Files.h"
#include "host/services/Services.h"
#include "meta/progression/quests/QuestsConfig.h"
#include "services/account/AuthView.h"
#include "services/auth/AuthService.h"
#include "services/progress/PlayerProgress.h"
#include "services/storage/CloudSaveProvider.h"
#include "services/storage/ProgressParser.h"
#include "support/GameTest.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/dialogs/IRemoveProgressWindowService.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <thread>

namespace tests {
namespace {

using namespace engine;
using namespace services;
using playtest::Player;
using ::testing::HasSubstr;

struct AlwaysConfirm final : ui::IRemoveProgressWindowService {
    Task<bool> RequireDelete() override { co_return true; }
};

/// Root passes over permissions. Meanwhile this thread sets that power aside, as a player who is not root has none;
/// where it cannot, `IsEffective` is false.
class WithoutRootPowers {
public:
    WithoutRootPowers() {
        if (geteuid() != 0)
            return;
        std::array<__user_cap_data_struct, 2> lowered{};
        _hasSavedPowers = syscall(SYS_capget, &_header, _savedPowers.data()) == 0;
        lowered = _savedPowers;
        lowered[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        IsEffective = _hasSavedPowers && syscall(SYS_capset, &_header, lowered.data()) == 0;
    }

    WithoutRootPowers(const WithoutRootPowers&) = delete;
    WithoutRootPowers& operator=(const WithoutRootPowers&) = delete;

    ~WithoutRootPowers() {
        if (_hasSavedPowers)
            syscall(SYS_capset, &_header, _savedPowers.data());
    }

    bool IsEffective = true;

private:
    __user_cap_header_struct _header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, 2> _savedPowers{};
    bool _hasSavedPowers = false;
};

/// Takes the write permission from a folder; `IsWriteProtected` is false where this process may write anyway.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
        std::filesystem::permissions(_folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        IsWriteProtected = _powers.IsEffective;
    }

    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    ~ReadOnlyFolder() { std::filesystem::permissions(_folder, std::filesystem::perms::owner_all); }

    bool IsWriteProtected = true;

private:
    WithoutRootPowers _powers;
    std::filesystem::path _folder;
};

/// A pipe where a file should be. A reader that waits on it is let go after a while, and that is noted.
class Pipe {
public:
    explicit Pipe(std::filesystem::path path) : _path(std::move(path)) {
        std::filesystem::remove(_path);
        EXPECT_EQ(mkfifo(_path.c_str(), S_IRUSR | S_IWUSR), 0) << _path;
        _watch = std::jthread([this](const std::stop_token& stop) {
            const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!stop.stop_requested()) {
                // A writer may open without waiting only while a reader has the pipe open.
                if (std::chrono::steady_clock::now() > patience) {
                    if (const int writer = open(_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0) {
                        WasWaitedOn = true;
                        close(writer);
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }

    std::atomic<bool> WasWaitedOn = false;

private:
    std::filesystem::path _path;
    std::jthread _watch;
};

/// Devices that share one cloud folder. `CurrentXp`, which nothing else changes, tells the copies of a progress apart.
class StorageTest : public GameTest {
protected:
    StorageTest() {
        WriteFile("settings.json", R"({"CloudFolder": "cloud"})");
        Options.SettingsFile = Folder / "settings.json";
        Relaunch();
    }

    /// The store's text with its progress changed, laid out with `indent` as a store may be.
    static std::string WithProgress(const std::string& store,
                                    const std::function<void(nlohmann::ordered_json&)>& change, int indent = -1) {
        nlohmann::ordered_json values = nlohmann::ordered_json::parse(store);
        nlohmann::ordered_json progress = nlohmann::ordered_json::parse(values["progress"].get<std::string>());
        change(progress);
        values["progress"] = progress.dump();
        return values.dump(indent);
    }

    /// A signed-in device whose later save the cloud never got is left only in a whole temporary of this machine, as
    /// a cut-short write leaves one, beside a store that holds `store` and no spare; the cloud holds the earlier save.
    /// That save's store, and the temporary; the test checks that they hold marks 2 and 1.
    std::pair<std::string, std::filesystem::path> LeaveAWholeTemporaryThatTheCloudLacks(const std::string& store) {
        BootSignedIn(1);
        Faults().CloudWriteFails = true;
        SaveMark(2);
        WaitForText("cannot reach the cloud");
        Relaunch();
        const std::string later = ReadFile("device/preferences.json");
        const std::string pattern = host::TemporaryNameOf(Folder / "device/preferences.json");
        const std::filesystem::path leftover = pattern.substr(0, pattern.size() - 6) + "Ab12Cd";
        std::ofstream(leftover, std::ios::binary) << later;
        WriteFile("device/preferences.json", store);
        std::filesystem::remove(Folder / "device/preferences.spare.json");
        Relaunch();
        Faults().CloudWriteFails = false;
        Logs.Clear();
        return {later, leftover};
    }

    void SwitchTo(const std::string& device) {
        Options.DataDirectory = Folder / device;
        Restart();
    }

    void SaveMark(int mark) {
        Progress().Player.CurrentXp = mark;
        Progress().Battles.BattleLevel = 3;
        Get<ISaveLoadService>().SaveProgress(SaveReason::Util_Cheated, "");
        ThePlayer.RunFrames(5);
    }

    static int Mark() { return Progress().Player.CurrentXp; }

    /// Saves a progress of mark 1 and moves the store into a folder of its own, "synced", as into one that another
    /// program keeps in step. Returns where the store stood, which is left free for a link.
    std::filesystem::path MoveStoreIntoSyncedFolder() {
        Boot();
        SaveMark(1);
        Relaunch();
        const std::filesystem::path store = Folder / "device/preferences.json";
        std::filesystem::create_directories(Folder / "synced");
        std::filesystem::rename(store, Folder / "synced/preferences.json");
        return store;
    }
    static auto HasMark(int mark) { return ::testing::ContainsRegex(fmt::format(R"(CurrentXp\\?":{0},)", mark)); }

    std::string Cloud() const {
        const std::filesystem::path file = CloudFile();
        return file.empty() ? "" : ReadFile("cloud/" + file.filename().string());
    }

    std::filesystem::path CloudFile() const {
        for (const auto& entry : std::filesystem::directory_iterator(Folder / "cloud")) {
            if (entry.path().extension() == ".json")
                return entry.path();
        }
        return {};
    }

    /// Presses a button of the account panel, whatever else is on the screen.
    void Press(Ref<ui::ButtonDefault> AuthView::* button) {
        if (!_view) {
            Resources::MountText("Test/Account.xml",
                                 R"(<Canvas sortingOrder="1050"><Prefab path="Prefabs/AuthView"/></Canvas>)");
            _view = Resources::LoadTemplate("Test/Account").Clone(nullptr).GetComponentInChildren<AuthView>();
            _presenter = framework::DiWrapper::Create<AuthViewPresenter>(
                *_view, static_cast<ui::IRemoveProgressWindowService&>(_confirmation));
        }
        _presenter->UpdateView();
        ThePlayer.RunFrames();
        ThePlayer.Tap(((*_view).*button)->Object());
        ThePlayer.Wait(1);
    }

    void Answer(const std::string& button) {
        ThePlayer.Tap("InfoPushWindow/" + button);
        ThePlayer.Wait(1);
    }

    void BootSignedIn(int mark) {
        Boot();
        SaveMark(mark);
        Press(&AuthView::SignInButton);
        ASSERT_THAT(Cloud(), HasMark(mark));
    }

    /// Leaves 1 in the cloud and 2 on a second device that is signed out.
    void PrepareTwoCopies() {
        BootSignedIn(1);
        SwitchTo("second");
        SaveMark(2);
    }

    static bool IsSignedIn() { return Get<AuthService>().IsSignedIn(); }
    static bool HasQuit() { return Engine::Current().IsQuitRequested(); }

private:
    AlwaysConfirm _confirmation;
    Ref<AuthView> _view;
    std::shared_ptr<AuthViewPresenter> _presenter;
};

TEST_F(StorageTest, AFullDiskIsToldOnceAndTheSaveFollowsWhenThereIsRoom) {
    Boot();
    SaveMark(1);
    Faults().DiskIsFull = true;
    SaveMark(2);
    WaitForText("Is the disk full?");
    EXPECT_THAT(StoredProgress(), HasMark(1));

    Answer("ConfirmButton");
    SaveMark(3);
    EXPECT_FALSE(Player::Sees("Is the disk full?"));

    Faults().DiskIsFull = false;
    ThePlayer.RunFrames(2);
    // Each file is told of when its writes begin to fail and when they are mended, not at each of the many tries.
    for (const char* file : {"preferences.json'", "preferences.spare.json'"}) {
        std::vector<std::string> told;
        for (const std::string& message : Logs.Messages(LogLevel::Error))
            told.push_back(message);
        for (const std::string& message : Logs.Messages(LogLevel::Warning))
            told.push_back(message);
        EXPECT_THAT(told, ::testing::Contains(::testing::AllOf(HasSubstr(file), HasSubstr("No space left"))).Times(1))
            << file;
        EXPECT_THAT(told,
                    ::testing::Contains(::testing::AllOf(HasSubstr(file), HasSubstr("is written again"))).Times(1))
            << file;
    }
    Restart();
    EXPECT_EQ(Mark(), 3);
}

TEST_F(StorageTest, ADeviceThatCannotBeWrittenLosesNothingWhileTheCloudWorks) {
    BootSignedIn(1);
    // No file can take the place of a folder.
    const std::filesystem::path store = Folder / "device/preferences.json";
    std::filesystem::remove(store);
    std::filesystem::create_directory(store);
    Logs.Clear();
    SaveMark(2);
    WaitForText("Is the disk full?");
    Answer("ConfirmButton");
    EXPECT_THAT(Logs.Messages(LogLevel::Info), ::testing::Contains(HasSubstr("Saved cloud data")).Times(1));

    Press(&AuthView::DeleteButton);
    EXPECT_TRUE(Player::Sees("your account and progress stay"));
    EXPECT_THAT(Cloud(), HasMark(2));

    Engine::Current().Shutdown();
    std::filesystem::remove(store);
    Restart();
    EXPECT_EQ(Mark(), 2);
}

TEST_F(StorageTest, AFolderThatCannotBeWrittenStillLoadsTheSpareAndIsToldAsSuch) {
    Boot();
    SaveMark(1);
    Relaunch();
    WriteFile("device/preferences.json", "{ damaged");
    Relaunch();
    // Once the start has found the folder writable, as when its drive is made read-only meanwhile.
    const ReadOnlyFolder readOnly(Folder / "device");
    if (!readOnly.IsWriteProtected)
        GTEST_SKIP() << "this process may write anywhere and cannot give that up";
    Boot();
    EXPECT_EQ(Mark(), 1);
    EXPECT_TRUE(Logs.Contains("preferences.json' is damaged and cannot be set aside: Permission denied"));
    SaveMark(2);
    WaitForText("the game may not write to its folder");
    EXPECT_FALSE(Player::Sees("Is the disk full?"));
    Answer("ConfirmButton");
    Engine::Current().Shutdown();
}

TEST_F(StorageTest, AStartRemovesWhatCutShortWritesLeftButNoTemporaryInUse) {
    namespace fs = std::filesystem;
    BootSignedIn(1);
    Relaunch();
    const fs::path device = Folder / "device/preferences.json";
    const fs::path cloud = CloudFile();
    const auto leave = [](const fs::path& name, bool isOld) {
        std::ofstream(name) << "{";
        if (isOld)
            fs::last_write_time(name, fs::last_write_time(name) - std::chrono::hours(2));
        return name;
    };
    const auto ours = [](const fs::path& file, std::string_view unique) {
        const std::string pattern = host::TemporaryNameOf(file);
        return fs::path(pattern.substr(0, pattern.size() - unique.size()) + std::string(unique));
    };
    const auto elsewhere = [](const fs::path& file, std::string_view unique) {
        return fs::path(fmt::format("{0}.tmp-elsewhere-{1}", file.string(), unique));
    };

    const fs::path abandoned[] = {
        leave(ours(device, "Ab12Cd"), false),
        // Nothing but this game writes in its data folder, so another machine's there is no one else's.
        leave(elsewhere(device, "Ab12Cd"), false),
        leave(ours(cloud, "Ab12Cd"), false),
        leave(elsewhere(cloud, "Ab12Cd"), true),
        // So are those of copies kept beside them, as a keeping that was killed as it wrote one leaves.
        leave(ours(device.string() + ".damaged-1", "Ab12Cd"), false),
        leave(ours(cloud.string() + ".damaged-2", "Ab12Cd"), false),
        leave(elsewhere(cloud.string() + ".damaged-3", "Ab12Cd"), true),
    };
    // Another machine's may be in the middle of its write; a writer of this machine holds its own.
    const fs::path held = leave(ours(cloud, "Held00"), false);
    const int writer = open(held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(writer, LOCK_EX), 0);
    const fs::path heldCopy = leave(ours(cloud.string() + ".damaged-2", "Held01"), false);
    const int copyWriter = open(heldCopy.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(copyWriter, LOCK_EX), 0);
    const fs::path kept[] = {
        held,
        heldCopy,
        leave(elsewhere(cloud, "Zz99Yy"), false),
        leave(elsewhere(cloud.string() + ".damaged-3", "Zz99Yy"), false),
        leave(cloud.parent_path() / "another-player.json.tmp-elsewhere-Ab12Cd", true),
    };

    Relaunch();
    Boot();
    close(writer);
    close(copyWriter);
    EXPECT_EQ(Mark(), 1);
    for (const fs::path& file : abandoned)
        EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : kept)
        EXPECT_TRUE(fs::exists(file)) << file;
}

// Each looks like some build's temporary, but only the names that this game gives its own are ever removed.
TEST_F(StorageTest, APlayersOwnFilesBesideTheSavesAreNeverRemoved) {
    BootSignedIn(1);
    Relaunch();
    const std::string cloud = "cloud/" + CloudFile().filename().string();
    const std::string files[] = {
        "device/preferences.json.Backup",
        "device/preferences.json.BACKUP",
        "device/preferences.json.copy01",
        "device/preferences.json.old001",
        "device/preferences.json.2024v1",
        "device/preferences.json.backup",
        "device/preferences.spare.json.copy02",
        "device/installation.key.Copy01",
        "device/session.json.Save01",
        "device/preferences.json.damaged-123456",
        "device/preferences.json.tmp-Ab12Cd",
        "device/preferences.json.tmp--Ab12Cd",
        "device/preferences.json.tmp-a.b-Ab12Cd",
        "device/preferences.json.tmp-elsewhere-Ab12C",
        "device/preferences.json.tmp-elsewhere-Ab12Cd.old",
        "device/preferences.json.damaged-.tmp-elsewhere-Ab12Cd",
        "device/preferences.json.damaged-1x.tmp-elsewhere-Ab12Cd",
        "device/preferences.json.damaged-1.tmp-elsewhere-Ab12Cd.old",
        cloud + ".Copy01",
        cloud + ".OLDONE",
        cloud + ".Ab12Cd",
    };
    for (const std::string& file : files) {
        WriteFile(file, "the player's");
        std::filesystem::last_write_time(Folder / file,
                                         std::filesystem::last_write_time(Folder / file) - std::chrono::hours(2));
    }
    Relaunch();
    Boot();
    SaveMark(2);
    for (const std::string& file : files)
        EXPECT_EQ(ReadFile(file), "the player's") << file;
}

// The store and its spare alike, as a player who edits one file by hand edits the other: a start that stops changes
// nothing, not even what the start does before the progress is read.
TEST_F(StorageTest, AnUnreadableProgressIsReportedAndNeverOverwritten) {
    namespace fs = std::filesystem;
    const fs::perms readable =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    for (const std::string damaged : {R"({"Player":{"CurrentXp":)", "null", "[]"}) {
        const std::string store = ToJsonText(StoredValues{{"progress", damaged}});
        for (const char* file : {"device/preferences.json", "device/preferences.spare.json"}) {
            WriteFile(file, store);
            fs::permissions(Folder / file, readable);
        }
        Relaunch();
        Start();
        WaitForText("The saved progress is damaged");
        Answer("ConfirmButton");
        EXPECT_TRUE(HasQuit());
        Relaunch();
        for (const char* file : {"device/preferences.json", "device/preferences.spare.json"}) {
            EXPECT_EQ(ReadFile(file), store) << file;
            EXPECT_EQ(fs::status(Folder / file).permissions(), readable) << file;
            EXPECT_FALSE(fs::exists(Folder / (std::string(file) + ".damaged-1"))) << file;
        }
    }
    Logs.Clear();
}

// The log names the file that the progress was read from, not the one that is missing or damaged beside it.
TEST_F(StorageTest, AnUnreadableProgressInTheSpareThatServesIsToldAsTheSparesOwn) {
    const std::string spare = (Folder / "device/preferences.spare.json").string();
    const std::string damaged = ToJsonText(StoredValues{{"progress", R"({"Player":)"}});
    for (const char* store : {"", "{ junk"}) {
        std::filesystem::remove(Folder / "device/preferences.json");
        if (*store)
            WriteFile("device/preferences.json", store);
        WriteFile("device/preferences.spare.json", damaged);
        Relaunch();
        Logs.Clear();
        Start();
        WaitForText("The saved progress is damaged");
        EXPECT_TRUE(
            Logs.Contains(fmt::format("The 'progress' in the spare '{0}' will not serve: it cannot be read", spare)))
            << store;
        EXPECT_FALSE(Logs.Contains("Its spare holds none")) << store;
        Answer("ConfirmButton");
        Relaunch();
        EXPECT_EQ(ReadFile("device/preferences.spare.json"), damaged) << store;
    }
    Logs.Clear();
}

TEST_F(StorageTest, ADamagedProgressBesideAGoodSpareIsSetAsideAndTheSpareServes) {
    Boot();
    SaveMark(1);
    Relaunch();
    const std::string spare = ReadFile("device/preferences.spare.json");
    const std::string good = ToJsonText(StoredProgress());
    const std::string stores[] = {
        R"({"progress": "{\"Player\":"})",
        R"({"progress": "null"})",
        // The last of two keys is the one read.
        fmt::format(R"({{"progress": {0}, "progress": "[1]"}})", good),
    };
    int count = 0;
    for (const std::string& damaged : stores) {
        WriteFile("device/preferences.json", damaged);
        WriteFile("device/preferences.spare.json", spare);
        Relaunch();
        Logs.Clear();
        Boot();
        EXPECT_EQ(Mark(), 1) << damaged;
        EXPECT_FALSE(Player::Sees("It has been set aside")) << "the spare served, as it does for a damaged store";
        // Said once, in the game's words: what was wrong, which file serves, and where the damaged one is kept.
        const std::string kept = fmt::format("device/preferences.json.damaged-{0}", ++count);
        EXPECT_THAT(Logs.Messages(LogLevel::Error),
                    ::testing::ElementsAre(
                        ::testing::AllOf(HasSubstr(fmt::format("The 'progress' in '{0}' will not serve: it ",
                                                               (Folder / "device/preferences.json").string())),
                                         HasSubstr(fmt::format("The one in its spare '{0}' serves in its place",
                                                               (Folder / "device/preferences.spare.json").string())),
                                         HasSubstr(fmt::format("kept beside it as '{0}'", (Folder / kept).string())))))
            << damaged;
        EXPECT_EQ(ReadFile(kept), damaged) << "the player's own file is kept, byte for byte";
        Relaunch();
        EXPECT_THAT(StoredProgress(), HasMark(1)) << "the spare's copy is the store again";
    }
    Logs.Clear();
}

TEST_F(StorageTest, TheSpareFollowsEverySaveWhateverTheStoreAndItDifferedInAtTheStart) {
    Boot();
    SaveMark(1);
    Relaunch();
    Json spare = json::Parse(ReadFile("device/preferences.spare.json"));
    spare["InternetChecker.SuccessfulUrlIndex"] = "1";
    WriteFile("device/preferences.spare.json", json::Dump(spare));
    for (const int mark : {2, 3}) {
        Relaunch();
        Boot();
        SaveMark(mark);
    }
    Relaunch();
    EXPECT_THAT(json::Parse(ReadFile("device/preferences.spare.json")).at("progress").get<std::string>(), HasMark(3));
    WriteFile("device/preferences.json", "junk");
    Restart();
    EXPECT_EQ(Mark(), 3);
    Logs.Clear();
}

TEST_F(StorageTest, ADamagedProgressOnAMarkedDeviceGivesWayToTheCloudsCopy) {
    BootSignedIn(1);
    Relaunch();
    Platform::Get<IPreferences>().Apply({{"progress", R"({"Player":)"}, {"CloudSaveProvider.NotInCloud", "1"}});
    Relaunch();
    Boot();
    EXPECT_EQ(Mark(), 1);
    SaveMark(2);
    EXPECT_THAT(Cloud(), HasMark(2));
    Logs.Clear();
}

// The cloud's copy serves, but the device's is judged all the same before the first save replaces it.
TEST_F(StorageTest, ACutShortProgressOnASignedInDeviceIsKeptBeforeTheCloudsCopyReplacesIt) {
    BootSignedIn(1);
    Relaunch();
    const std::string sound = ReadFile("device/preferences.spare.json");
    int count = 0;
    for (const bool isSpareSound : {false, true}) {
        auto values = json::Parse(sound).get<std::map<std::string, std::string>>();
        // Cut short at another length each time: a copy identical to one kept already is not kept again.
        values["progress"].resize(values["progress"].size() / (isSpareSound ? 3 : 2));
        const std::string damaged = ToJsonText(values);
        WriteFile("device/preferences.json", damaged);
        WriteFile("device/preferences.spare.json", isSpareSound ? sound : damaged);
        Relaunch();
        Logs.Clear();
        Boot();
        EXPECT_EQ(Mark(), 1) << isSpareSound;
        SaveMark(1);
        const std::string kept = fmt::format("device/preferences.json.damaged-{0}", ++count);
        ASSERT_TRUE(std::filesystem::exists(Folder / kept)) << isSpareSound;
        EXPECT_EQ(ReadFile(kept), damaged) << isSpareSound;
        EXPECT_THAT(ReadFile("device/preferences.json"), HasMark(1)) << isSpareSound;
        EXPECT_THAT(Logs.Messages(LogLevel::Error),
                    ::testing::Contains(HasSubstr(fmt::format("is kept beside it as '{0}'", (Folder / kept).string())))
                        .Times(1))
            << isSpareSound;
        Relaunch();
    }
    Logs.Clear();
}

// A signed-in start whose store and spare cannot be read takes the cloud's copy. A whole store that a cut-short write
// of this machine left may hold a save that the cloud never got: it is kept, and told once, before the temporaries go.
TEST_F(StorageTest, AWholeTemporaryBesideCopiesThatCannotBeReadIsKeptWhereTheCloudsCopyServes) {
    namespace fs = std::filesystem;
    const auto [later, leftover] = LeaveAWholeTemporaryThatTheCloudLacks("\x01rubbish");
    ASSERT_THAT(later, HasMark(2));
    ASSERT_THAT(Cloud(), HasMark(1));
    Start();
    WaitForText("It has been set aside");
    Answer("ConfirmButton");
    WaitUntilLoaded();
    EXPECT_EQ(Mark(), 1);
    EXPECT_FALSE(fs::exists(leftover));
    std::multiset<std::string> kept;
    for (const auto& entry : fs::directory_iterator(Folder / "device")) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            kept.insert(ReadFile("device/" + entry.path().filename().string()));
    }
    EXPECT_EQ(kept.size(), 2U);
    EXPECT_TRUE(kept.contains("\x01rubbish"));
    EXPECT_TRUE(kept.contains(later)) << "the save that the cloud never got is lost";
    EXPECT_THAT(Logs.Messages(LogLevel::Error),
                ::testing::Contains(HasSubstr("holds a whole store that no other copy may have")).Times(1));
    Logs.Clear();
}

// As above, but the store is whole and only its progress cannot be read. The whole temporary serves on the device, and
// as it holds a save that the cloud never got, it serves the game too, rather than the cloud's earlier copy taking its
// place with nothing kept.
TEST_F(StorageTest, AWholeTemporaryThatTheCloudLacksServesBesideAStoreWhoseProgressCannotBeRead) {
    namespace fs = std::filesystem;
    const std::string damaged = R"({"progress":"{ damaged"})";
    const auto [later, leftover] = LeaveAWholeTemporaryThatTheCloudLacks(damaged);
    ASSERT_THAT(later, HasMark(2));
    ASSERT_THAT(Cloud(), HasMark(1));
    Boot();
    EXPECT_EQ(Mark(), 2) << "the save that the cloud never got is lost";
    EXPECT_THAT(ReadFile("device/preferences.json"), HasMark(2));
    EXPECT_EQ(ReadFile("device/preferences.json.damaged-1"), damaged);
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_THAT(Logs.Messages(LogLevel::Error),
                ::testing::Contains(HasSubstr("holds a whole one and serves in their place")).Times(1));
    Logs.Clear();
}

// Where the cloud's copy serves over a whole store, the device's copies are judged all the same, as at a start without
// the cloud: a whole store that a cut-short write left, of another game than the device's, is what a swap took out,
// kept once and told; one of the device's own game is what a killed write of this game left, and goes untold.
TEST_F(StorageTest, AWholeTemporaryOfAnotherGameIsKeptWhereTheCloudsCopyServes) {
    namespace fs = std::filesystem;
    BootSignedIn(1);
    Relaunch();
    const std::string store = ReadFile("device/preferences.json");
    const std::string theirs = WithProgress(store, [](nlohmann::ordered_json& progress) {
        progress["Player"]["RegistrationDate"] = "2020-06-01T00:00:00Z";
        progress["Player"]["CurrentXp"] = 7;
    });
    const std::string ours =
        WithProgress(store, [](nlohmann::ordered_json& progress) { progress["Player"]["CurrentXp"] = 5; });
    const std::string pattern = host::TemporaryNameOf(Folder / "device/preferences.json");
    const fs::path theirsLeft = pattern.substr(0, pattern.size() - 6) + "Theirs";
    const fs::path oursLeft = pattern.substr(0, pattern.size() - 6) + "Ours01";
    std::ofstream(theirsLeft, std::ios::binary) << theirs;
    std::ofstream(oursLeft, std::ios::binary) << ours;
    Relaunch();
    Logs.Clear();
    Boot();
    EXPECT_EQ(Mark(), 1) << "the cloud's copy serves";
    EXPECT_FALSE(fs::exists(theirsLeft));
    EXPECT_FALSE(fs::exists(oursLeft));
    EXPECT_EQ(ReadFile("device/preferences.json.damaged-1"), theirs);
    EXPECT_FALSE(fs::exists(Folder / "device/preferences.json.damaged-2"));
    EXPECT_THAT(Logs.Messages(LogLevel::Error),
                ::testing::Contains(HasSubstr("holds a whole store that no other copy may have")).Times(1));
    EXPECT_THAT(Logs.Messages(LogLevel::Error),
                ::testing::Contains(HasSubstr((Folder / "device/preferences.json.damaged-1").string())).Times(1));
    SaveMark(2);
    EXPECT_THAT(Cloud(), HasMark(2));
    EXPECT_EQ(ReadFile("device/preferences.json.damaged-1"), theirs);
    Logs.Clear();
}

// A write of the cloud's game that was killed, as the first save on a device that held no game, leaves a whole
// temporary of the game that serves: where the cloud's copy serves, it goes untold, as one of the device's own game
// does, and nothing is kept.
TEST_F(StorageTest, AWholeTemporaryOfTheCloudsGameGoesUntoldWhereTheDeviceHoldsNoGame) {
    namespace fs = std::filesystem;
    BootSignedIn(1);
    Relaunch();
    const std::string store = ReadFile("device/preferences.json");
    const std::string pattern = host::TemporaryNameOf(Folder / "device/preferences.json");
    const fs::path leftover = pattern.substr(0, pattern.size() - 6) + "Ours01";
    for (const char* device : {static_cast<const char*>(nullptr), "{}", R"({"progress":"{}"})"}) {
        const std::string name = device ? device : "no store";
        std::ofstream(leftover, std::ios::binary) << store;
        if (device)
            WriteFile("device/preferences.json", device);
        else
            fs::remove(Folder / "device/preferences.json");
        fs::remove(Folder / "device/preferences.spare.json");
        Relaunch();
        Logs.Clear();
        Boot();
        EXPECT_EQ(Mark(), 1) << name << ": the cloud's copy serves";
        EXPECT_FALSE(fs::exists(leftover)) << name;
        EXPECT_FALSE(fs::exists(Folder / "device/preferences.json.damaged-1")) << name;
        EXPECT_THAT(Logs.Messages(LogLevel::Error),
                    ::testing::Not(::testing::Contains(HasSubstr("holds a whole store"))))
            << name;
        fs::remove(Folder / "device/preferences.json.damaged-1");
        Relaunch();
    }
    Logs.Clear();
}

// Where the cloud's whole copy serves over a device store whose reading brings a value into range, the store is kept
// as it was before the first save goes over it, and told so once; it tells nothing of its repairs, and nothing says
// that it, or its spare, serves. So is a spare of another game beside a whole store that the cloud's takes the place
// of.
TEST_F(StorageTest, AWholeCloudCopyServesOverALossyDeviceStoreWhichIsKept) {
    namespace fs = std::filesystem;
    BootSignedIn(1);
    Relaunch();
    const std::string store = ReadFile("device/preferences.json");
    const std::string lossy =
        WithProgress(store, [](nlohmann::ordered_json& progress) { progress["Resources"]["_resources"]["Gold"] = -5; });
    // A whole store of the cloud's game that the cloud's copy takes the place of, beside a spare of another game.
    const std::string other =
        WithProgress(store, [](nlohmann::ordered_json& progress) { progress["Player"]["CurrentXp"] = 5; });
    const std::string theirs = WithProgress(store, [](nlohmann::ordered_json& progress) {
        progress["Player"]["RegistrationDate"] = "2020-06-01T00:00:00Z";
        progress["Player"]["CurrentXp"] = 7;
    });
    const struct {
        const char* Name;
        const std::string& Store;
        const std::string* Spare;
        /// The file that is kept, as the start found it.
        const char* Kept;
        const std::string& KeptText;
    } cases[] = {
        {"a lossy store alone", lossy, nullptr, "device/preferences.json.damaged-1", lossy},
        {"a lossy store beside a whole spare", lossy, &store, "device/preferences.json.damaged-1", lossy},
        {"a whole store beside a spare of another game", other, &theirs, "device/preferences.spare.json.damaged-1",
         theirs},
    };
    for (const auto& shape : cases) {
        WriteFile("device/preferences.json", shape.Store);
        if (!shape.Spare)
            fs::remove(Folder / "device/preferences.spare.json");
        else
            WriteFile("device/preferences.spare.json", *shape.Spare);
        fs::remove(Folder / "device/preferences.json.damaged-1");
        fs::remove(Folder / "device/preferences.spare.json.damaged-1");
        Relaunch();
        Logs.Clear();
        Boot();
        EXPECT_EQ(Mark(), 1) << shape.Name << ": the cloud's copy serves";
        EXPECT_EQ(ReadFile(shape.Kept), shape.KeptText) << shape.Name;
        const std::vector<std::string> told = Logs.Messages(LogLevel::Error);
        EXPECT_THAT(told, ::testing::Contains(HasSubstr("is kept beside it as")).Times(1)) << shape.Name;
        EXPECT_THAT(told, ::testing::Each(::testing::Not(
                              ::testing::AnyOf(HasSubstr("serves, repaired"), HasSubstr("serves in its place"),
                                               HasSubstr("which serves"), HasSubstr("preferences.json' serves")))))
            << shape.Name;
        EXPECT_THAT(Logs.Messages(LogLevel::Warning), ::testing::Not(::testing::Contains(HasSubstr("Gold"))))
            << shape.Name;
        Relaunch();
    }
    Logs.Clear();
}

TEST_F(StorageTest, ASignInBesideADamagedCloudCopyKeepsItAsideAndTheDevicesServes) {
    PrepareTwoCopies();
    const std::string file = "cloud/" + CloudFile().filename().string();
    // A damaged progress is kept under a key of its own, a damaged file beside the new one.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"progress": "{\"Player\":"})", R"("progress.damaged-1":"{\"Player\":")"},
        {"{ junk", ""},
    };
    for (const auto& [damaged, kept] : cases) {
        if (IsSignedIn())
            Press(&AuthView::SignOutButton);
        WriteFile(file, damaged);
        Press(&AuthView::SignInButton);
        ASSERT_TRUE(IsSignedIn()) << damaged;
        EXPECT_FALSE(Player::Sees("Local: stage 3")) << "with no other copy there is nothing to choose";
        EXPECT_THAT(Cloud(), HasMark(2)) << damaged;
        if (kept.empty())
            EXPECT_EQ(ReadFile(file + ".damaged-1"), damaged);
        else
            EXPECT_THAT(Cloud(), HasSubstr(kept));
    }
    Logs.Clear();
}

// The cloud's file is read no further than the cap, so a save that would take it past the cap leaves it as it stood.
TEST_F(StorageTest, ACloudSaveThatWouldPassTheReadCapLeavesTheCloudsFileAsItStood) {
    BootSignedIn(1);
    const std::string file = "cloud/" + CloudFile().filename().string();
    nlohmann::ordered_json values = nlohmann::ordered_json::parse(Cloud());
    values["progress.damaged-1"] = "";
    const size_t size = values.dump().size();
    values["progress.damaged-1"] = std::string(host::LargestDataFile - size - 2, 'x');
    const std::string stood = values.dump();
    ASSERT_EQ(stood.size(), host::LargestDataFile - 2);
    WriteFile(file, stood);
    SaveMark(100000);
    EXPECT_EQ(ReadFile(file), stood);
    EXPECT_THAT(StoredProgress(), HasMark(100000));
    EXPECT_THAT(Logs.Messages(LogLevel::Error), Contains(HasSubstr("would pass the cap of 16 MiB")));
    Logs.Clear();
}

// The game asks again every frame for a save that failed. One refused at the cap is refused again without reading
// the file anew for as long as neither changes, so the game does not read 16 MiB a frame; once the file has room,
// the save goes through.
TEST_F(StorageTest, ACloudSaveRefusedAtTheCapIsNotReadForAgainUntilTheFileChanges) {
    BootSignedIn(1);
    const std::filesystem::path path = CloudFile();
    const std::string file = "cloud/" + path.filename().string();
    nlohmann::ordered_json values = nlohmann::ordered_json::parse(Cloud());
    values["progress.damaged-1"] = "";
    const size_t size = values.dump().size();
    values["progress.damaged-1"] = std::string(host::LargestDataFile - size - 2, 'x');
    WriteFile(file, values.dump());
    SaveMark(100000);
    ASSERT_THAT(ReadFile(file), Not(HasMark(100000)));
    // A read sets anew an access time that is older than the file's last change.
    const auto markUnread = [&] {
        const timespec times[2] = {{1, 0}, {0, UTIME_OMIT}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    };
    const auto isRead = [&] {
        struct stat status{};
        return stat(path.c_str(), &status) == 0 && status.st_atim.tv_sec != 1;
    };
    markUnread();
    std::ifstream(path).get();
    if (!isRead())
        GTEST_SKIP() << "this file system keeps no time of access";
    markUnread();
    ThePlayer.RunFrames(20);
    EXPECT_FALSE(isRead()) << "the refused save read the cloud's file again";

    values["progress.damaged-1"] = "";
    WriteFile(file, values.dump());
    ThePlayer.RunFrames(5);
    EXPECT_THAT(Cloud(), HasMark(100000));
    EXPECT_THAT(Logs.Messages(LogLevel::Error), Contains(HasSubstr("would pass the cap of 16 MiB")).Times(1));
    Logs.Clear();
}

TEST_F(StorageTest, ACloudCopyThatHoldsNoProgressCountsAsNoneAndTheDevicesServes) {
    BootSignedIn(1);
    const std::string file = "cloud/" + CloudFile().filename().string();
    for (const std::string empty :
         {R"({"progress": "{}"})", R"({"progress": " { } "})", R"({"progress": "{\"Player\":{}}"})"}) {
        // At a start while signed in.
        Relaunch();
        WriteFile(file, empty);
        Boot();
        EXPECT_EQ(Mark(), 1) << empty;
        SaveMark(1);
        EXPECT_THAT(Cloud(), HasMark(1)) << empty;

        // At a sign-in: nothing to choose, and the device's copy goes to the cloud.
        Press(&AuthView::SignOutButton);
        WriteFile(file, empty);
        Press(&AuthView::SignInButton);
        ASSERT_TRUE(IsSignedIn()) << empty;
        EXPECT_FALSE(Player::Sees("Local: stage 3")) << empty;
        EXPECT_THAT(Cloud(), HasMark(1)) << empty;
        EXPECT_EQ(Mark(), 1) << empty;
    }
    Logs.Clear();
}

// The cloud's file is a link to one of the system's own files, which reads otherwise at every look and takes no write:
// each save that reaches it fails before it would replace anything, so what stands there is kept no more than once,
// not anew at each try.
TEST_F(StorageTest, ACloudFileLinkedToAFileThatReadsOtherwiseAtEachLookIsNotKeptAtEachTry) {
    namespace fs = std::filesystem;
    const fs::path changing = "/proc/sys/kernel/random/uuid";
    if (host::ReadFileIfExists(changing) == host::ReadFileIfExists(changing))
        GTEST_SKIP() << "no file here reads otherwise at every look";
    BootSignedIn(1);
    const fs::path file = CloudFile();
    fs::remove(file);
    fs::create_symlink(changing, file);
    for (int mark = 2; mark < 8; ++mark)
        SaveMark(mark);
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(Folder / "cloud"))
        kept += entry.path().filename().string().find(".damaged-") != std::string::npos ? 1 : 0;
    EXPECT_LE(kept, 1);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
    Logs.Clear();
}

TEST_F(StorageTest, ADamagedCloudCopyGivesWayToTheDevicesAndIsKept) {
    BootSignedIn(1);
    Relaunch();
    const std::string file = "cloud/" + CloudFile().filename().string();
    const std::string damagedProgress = R"({"progress": "{\"Player\":", "saveReasons": "x"})";
    WriteFile(file, damagedProgress);
    Boot();
    EXPECT_EQ(Mark(), 1);
    SaveMark(2);
    EXPECT_THAT(Cloud(), ::testing::AllOf(HasMark(2), HasSubstr(R"("progress.damaged-1":"{\"Player\":")")));

    Relaunch();
    WriteFile(file, "{ junk");
    Boot();
    EXPECT_EQ(Mark(), 2);
    SaveMark(3);
    EXPECT_THAT(Cloud(), HasMark(3));
    EXPECT_EQ(ReadFile(file + ".damaged-1"), "{ junk");

    // With no good copy left, the start stops and the cloud's is left as it is.
    for (const std::string& damaged : {damagedProgress, std::string("{ junk")}) {
        Relaunch();
        Platform::Get<IPreferences>().DeleteAll();
        WriteFile(file, damaged);
        Start();
        WaitForText("The saved progress is damaged");
        EXPECT_EQ(ReadFile(file), damaged);
    }
    Logs.Clear();
}

TEST_F(StorageTest, ADataFileThatIsNoRegularFileIsReportedAsUnreadableAndNeverWaitedOn) {
    BootSignedIn(1);
    const std::string cloud = "cloud/" + CloudFile().filename().string();
    // Each goes as the damaged file of its name goes: the spare serves, the remote configuration is done without, a
    // new key is made, the events go without their file, the device's copy takes the cloud's place, and a session
    // that cannot be read is refused.
    for (const std::string& file :
         {std::string("device/preferences.json"), std::string("device/remote-config.json"),
          std::string("device/installation.key"), std::string("device/analytics.log"), cloud}) {
        Engine::Current().Shutdown();
        const Pipe pipe(Folder / file);
        Relaunch();
        Boot();
        EXPECT_FALSE(pipe.WasWaitedOn) << file;
        EXPECT_EQ(Mark(), 1) << file;
        EXPECT_THAT(Logs.Messages(LogLevel::Error),
                    ::testing::Contains(::testing::ContainsRegex(fmt::format("{0}'.*it is not a regular file", file))))
            << file;
        Engine::Current().Shutdown();
        std::filesystem::remove(Folder / file);
        Logs.Clear();
    }
    {
        Engine::Current().Shutdown();
        const Pipe pipe(Folder / "device/session.json");
        Relaunch();
        Boot();
        EXPECT_FALSE(pipe.WasWaitedOn);
        EXPECT_FALSE(IsSignedIn());
        EXPECT_THAT(Logs.Messages(LogLevel::Warning),
                    ::testing::Contains(HasSubstr("session.json' will not serve: it is not a regular file")));
    }
    {
        const Pipe pipe(Folder / "settings.json");
        EXPECT_FAILS_WITH(Relaunch(), "settings.json': it is not a regular file");
        EXPECT_FALSE(pipe.WasWaitedOn);
    }
    // No engine runs now to write it.
    std::filesystem::remove(Folder / "settings.json");
    std::ofstream(Folder / "settings.json") << R"({"CloudFolder": "cloud"})";
    Logs.Clear();
    Relaunch();
}

TEST_F(StorageTest, AStoreBeyondRecoveryIsReportedAndTheCloudRestoresIt) {
    BootSignedIn(5);
    Relaunch();
    WriteFile("device/preferences.json", "junk");
    WriteFile("device/preferences.spare.json", "junk");
    Relaunch();
    Start();
    WaitForText("It has been set aside");
    Answer("ConfirmButton");
    WaitUntilLoaded();
    EXPECT_EQ(Mark(), 5);
}

TEST_F(StorageTest, AStoreBeyondRecoveryThatCannotBeSetAsideIsNeverOverwritten) {
    BootSignedIn(1);
    Relaunch();
    WriteFile("device/preferences.json", "junk");
    WriteFile("device/preferences.spare.json", "spare junk");
    Relaunch();
    // Once the start has found the folder writable.
    std::optional<ReadOnlyFolder> readOnly(std::in_place, Folder / "device");
    if (!readOnly->IsWriteProtected)
        GTEST_SKIP() << "this process may write anywhere and cannot give that up";
    Start();
    WaitUntilLoaded();
    EXPECT_FALSE(Player::Sees("It has been set aside"));
    SaveMark(2);
    WaitForText("the game may not write to its folder");
    Answer("ConfirmButton");

    readOnly.reset();
    SaveMark(3);
    EXPECT_EQ(ReadFile("device/preferences.json.damaged-1"), "junk");
    EXPECT_EQ(ReadFile("device/preferences.spare.json.damaged-1"), "spare junk");
    Restart();
    EXPECT_EQ(Mark(), 3);
}

TEST_F(StorageTest, AFailedCloudReadAtStartOffersARetryAndWritesNothing) {
    BootSignedIn(1);
    Relaunch();
    Platform::Get<IPreferences>().DeleteAll();
    const std::string cloud = Cloud();
    Faults().CloudReadFails = true;
    Start();
    WaitForText("could not be fetched from the cloud");
    Answer("ConfirmButton");
    EXPECT_TRUE(Player::Sees("could not be fetched from the cloud"));
    EXPECT_EQ(Cloud(), cloud);
    EXPECT_EQ(StoredProgress(), "");

    Faults().CloudReadFails = false;
    Answer("ConfirmButton");
    WaitUntilLoaded();
    EXPECT_EQ(Mark(), 1);
}

TEST_F(StorageTest, ASaveThatMissedTheCloudIsToldAndWinsAtTheNextStart) {
    BootSignedIn(1);
    Faults().CloudWriteFails = true;
    SaveMark(2);
    WaitForText("cannot reach the cloud");
    EXPECT_THAT(Cloud(), HasMark(1));

    Restart();
    EXPECT_TRUE(IsSignedIn());
    EXPECT_EQ(Mark(), 2);
    EXPECT_THAT(Cloud(), ::testing::AllOf(HasMark(2), HasSubstr("DeviceIdHash: "), HasSubstr("saveReasons")));
}

TEST_F(StorageTest, ACloudErrorIsLoggedButADebugRunShowsIt) {
    const std::string error = "503, The service is unavailable";
    BootSignedIn(1);
    Faults().CloudWriteFails = true;
    Logs.Clear();
    SaveMark(2);
    WaitForText("cannot reach the cloud");
    EXPECT_THAT(Logs.Messages(LogLevel::Error), ::testing::Contains(error));
    EXPECT_FALSE(Player::Sees(error));
    Answer("ConfirmButton");

    Faults().CloudWriteFails = false;
    SaveMark(3);
    Engine::Current().IsDebug = true;
    Faults().CloudWriteFails = true;
    Logs.Clear();
    SaveMark(4);
    WaitForText(error);
    EXPECT_THAT(Logs.Messages(LogLevel::Error), ::testing::Not(::testing::Contains(error)));
    // The player's own notice waits for the developer's to go.
    Answer("ConfirmButton");
    WaitForText("cannot reach the cloud");
    Engine::Current().IsDebug = false;
}

TEST_F(StorageTest, ChoosingTheDeviceCopyUploadsItWithRetriesAndTheOtherDeviceFollows) {
    PrepareTwoCopies();
    Press(&AuthView::SignInButton);
    EXPECT_TRUE(Player::Sees("Local: stage 3"));
    SaveMark(3);
    EXPECT_THAT(Cloud(), HasMark(1)) << "nothing goes to the cloud before the choice";

    Faults().CloudWriteFails = true;
    Answer("CancelButton");
    Faults().CloudWriteFails = false;
    ThePlayer.Wait(2);
    EXPECT_THAT(Cloud(), HasMark(3));

    SwitchTo("device");
    EXPECT_EQ(Mark(), 3);
}

TEST_F(StorageTest, AfterChoosingTheCloudCopyNoSaveBringsBackTheOldOne) {
    PrepareTwoCopies();
    Press(&AuthView::SignInButton);
    Answer("ConfirmButton");
    SaveMark(3);
    Answer("ConfirmButton");
    EXPECT_TRUE(HasQuit());

    Restart();
    EXPECT_EQ(Mark(), 1);
    EXPECT_THAT(Cloud(), HasMark(1));
}

TEST_F(StorageTest, ASignInWithoutAChoiceIsUndone) {
    PrepareTwoCopies();
    Faults().CloudReadFails = true;
    Press(&AuthView::SignInButton);
    EXPECT_TRUE(Player::Sees("Signing in could not be finished"));
    EXPECT_FALSE(IsSignedIn());
    Answer("ConfirmButton");

    Faults().CloudReadFails = false;
    Press(&AuthView::SignInButton);
    EXPECT_TRUE(IsSignedIn());
    Restart();
    EXPECT_FALSE(IsSignedIn());
    EXPECT_EQ(Mark(), 2);
    EXPECT_THAT(Cloud(), HasMark(1));
}

TEST_F(StorageTest, AnAbandonedSignInDoesNotRunBesideTheNextOne) {
    Boot();
    Faults().PortalIsAbandoned = true;
    Press(&AuthView::SignInButton);
    Faults().PortalIsAbandoned = false;
    Logs.Clear();
    Press(&AuthView::SignInButton);
    EXPECT_THAT(Logs.Messages(LogLevel::Info), ::testing::Contains(HasSubstr("Saved cloud data [progress")).Times(1));
}

TEST_F(StorageTest, DeletionIsAllOrNothing) {
    BootSignedIn(1);
    Faults().CloudDeleteFails = true;
    Press(&AuthView::DeleteButton);
    EXPECT_TRUE(Player::Sees("your account and progress stay"));
    Answer("ConfirmButton");
    SaveMark(2);
    EXPECT_THAT(Cloud(), HasMark(2));

    Faults().CloudDeleteFails = false;
    Press(&AuthView::DeleteButton);
    EXPECT_TRUE(HasQuit());
    Relaunch();
    EXPECT_EQ(StoredProgress(), "");
    // Nothing of the player's is left. The folder still shows that it is the cloud, so that a token of the account
    // that another installation holds is found to be no good, not a cloud out of reach.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(Folder / "cloud"))
        left.push_back(entry.path().filename().string());
    EXPECT_THAT(left, ::testing::ElementsAre("cloud-folder"));
}

/// What became of the player's sessions in the cloud while this installation ran, before it deletes the account.
struct SessionGone {
    const char* Name;
    /// Given the cloud folder, the player's sessions and values there.
    void (*Make)(const std::filesystem::path& cloud, const std::filesystem::path& sessions,
                 const std::filesystem::path& values);
    bool IsDeleted;

    friend void PrintTo(const SessionGone& shape, std::ostream* out) { *out << shape.Name; }
};

class DeletionAfterTheSessionWentTest : public StorageTest, public ::testing::WithParamInterface<SessionGone> {};

// Where the player has no session left in the cloud at all, as once another installation deleted the account, a
// deletion has nothing to refuse: it takes what a race left there and goes through, as the player asked. Where another
// sign-in still holds the account, or a bare folder stands in the cloud's place, it is refused and nothing goes.
TEST_P(DeletionAfterTheSessionWentTest, GoesThroughOnlyWhereTheAccountHasNoSessionLeft) {
    namespace fs = std::filesystem;
    BootSignedIn(1);
    const std::string id = Get<AuthService>().AuthenticationService().PlayerId();
    const fs::path sessions = Folder / "cloud" / (id + ".sessions");
    const fs::path values = Folder / "cloud" / (id + ".json");
    GetParam().Make(Folder / "cloud", sessions, values);

    Press(&AuthView::DeleteButton);
    EXPECT_EQ(HasQuit(), GetParam().IsDeleted);
    EXPECT_EQ(Player::Sees("your account and progress stay"), !GetParam().IsDeleted);
    EXPECT_FALSE(Player::Sees("your account could not be"));
    if (GetParam().IsDeleted) {
        Relaunch();
        EXPECT_TRUE(StoredProgress().empty());
        EXPECT_FALSE(fs::exists(Folder / "device/session.json"));
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(Folder / "cloud"))
            left.push_back(entry.path().filename().string());
        EXPECT_THAT(left, ::testing::ElementsAre("cloud-folder"));
        return;
    }
    EXPECT_TRUE(IsSignedIn());
    EXPECT_EQ(Mark(), 1);
    EXPECT_TRUE(fs::exists(Folder / "device/session.json"));
    if (fs::exists(Folder / "away")) {
        EXPECT_TRUE(fs::is_empty(Folder / "cloud")) << "nothing is made in a bare folder";
        EXPECT_THAT(ReadFile("away/" + values.filename().string()), HasMark(1));
    } else {
        EXPECT_THAT(Cloud(), HasMark(1));
        EXPECT_TRUE(fs::exists(sessions / "another"));
    }
}

INSTANTIATE_TEST_SUITE_P(Storage, DeletionAfterTheSessionWentTest,
                         ::testing::Values(SessionGone{"TheAccountDeletedElsewhere",
                                                       [](const auto&, const auto& sessions, const auto& values) {
                                                           std::filesystem::remove_all(sessions);
                                                           std::filesystem::remove(values);
                                                       },
                                                       true},
                                           // A save that landed as the other installation deleted the account.
                                           SessionGone{"ValuesARaceLeftBehind",
                                                       [](const auto&, const auto& sessions, const auto&) {
                                                           std::filesystem::remove_all(sessions);
                                                       },
                                                       true},
                                           // As a deletion cut short between the last session and the folder leaves it.
                                           SessionGone{"AnEmptySessionsFolder",
                                                       [](const auto&, const auto& sessions, const auto& values) {
                                                           std::filesystem::remove_all(sessions);
                                                           std::filesystem::create_directory(sessions);
                                                           std::filesystem::remove(values);
                                                       },
                                                       true},
                                           SessionGone{"AnotherSignInOfTheAccount",
                                                       [](const auto&, const auto& sessions, const auto&) {
                                                           std::filesystem::remove_all(sessions);
                                                           std::filesystem::create_directory(sessions);
                                                           std::ofstream(sessions / "another");
                                                       },
                                                       false},
                                           SessionGone{"ABareFolderInTheCloudsPlace",
                                                       [](const auto& cloud, const auto&, const auto&) {
                                                           std::filesystem::rename(cloud, cloud.parent_path() / "away");
                                                           std::filesystem::create_directory(cloud);
                                                       },
                                                       false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StorageTest, OnlyARejectedSessionIsForgotten) {
    BootSignedIn(1);
    for (const bool isRejected : {false, true}) {
        Relaunch();
        (isRejected ? Faults().SignInIsRejected : Faults().SignInRequestFails) = true;
        Start();
        WaitForText("could not sign you in");
        EXPECT_EQ(Get<AuthService>().IsSessionTokenExists(), !isRejected);
    }
    Logs.Clear();
    Restart();
    EXPECT_EQ(Mark(), 1);
}

// A token is only a key: one that cannot be read signs the player out, and the start goes on with the device's
// progress.
TEST_F(StorageTest, ASessionThatCannotBeReadSignsOutAndTheStartGoesOn) {
    Boot();
    SaveMark(3);
    const std::filesystem::path session = Folder / "device/session.json";
    struct Odd {
        const char* what;
        std::function<void()> make;
        const char* told;
    };
    for (const auto& [what, make, told] :
         {Odd{"empty", [&] { WriteFile("device/session.json", ""); }, "it is empty"},
          Odd{"not JSON", [&] { WriteFile("device/session.json", "nonsense"); },
              "it cannot be read, as line 1 is not valid JSON (column 2)"},
          Odd{"no token", [&] { WriteFile("device/session.json", R"({"Account":"player"})"); },
              "it holds no sign-in token"},
          Odd{"a folder", [&] { std::filesystem::create_directories(session / "inside"); }, "it is not a regular file"},
          // As no file at all: nothing to tell.
          Odd{"a link into nowhere", [&] { std::filesystem::create_symlink(Folder / "gone/session.json", session); },
              nullptr}}) {
        SCOPED_TRACE(what);
        // The token is read as the services are made, so it is planted while no game runs.
        Engine::Current().Shutdown();
        std::filesystem::remove_all(session);
        make();
        const auto kind = std::filesystem::symlink_status(session).type();
        Logs.Clear();
        Relaunch();
        Boot();
        EXPECT_FALSE(IsSignedIn());
        EXPECT_EQ(Mark(), 3);
        EXPECT_THAT(
            Logs.Messages(LogLevel::Warning),
            ::testing::Contains(::testing::AllOf(HasSubstr("session.json' will not serve: "),
                                                 HasSubstr(told ? told : ""), HasSubstr("The game goes on signed out"),
                                                 ::testing::Not(HasSubstr("nonsense"))))
                .Times(told ? 1 : 0));
        EXPECT_THAT(Logs.Messages(LogLevel::Error), ::testing::IsEmpty());
        // What stood there is left as it is; a file that held no token gives way to the next sign-in's. (Once: a
        // second sign-in would find the cloud's copy and ask which to keep.)
        EXPECT_EQ(std::filesystem::symlink_status(session).type(), kind);
        if (what == std::string("empty")) {
            Press(&AuthView::SignInButton);
            EXPECT_TRUE(IsSignedIn());
            EXPECT_THAT(ReadFile("device/session.json"), HasSubstr(R"("Token":)"));
            Get<AuthService>().SignOut();
        }
    }
    std::filesystem::remove_all(session);
    Logs.Clear();
}

TEST_F(StorageTest, TheDevelopersTextFileKeepsItsEscapesUnlessItIsOneQuotedString) {
    Boot();
    Engine::Current().IsDebug = true;
    FromJsonText(R"({"_useTxtFileProgress": true})", *data::CommonDebugger::Instance());
    auto& provider = Get<CloudSaveProvider>();
    const std::string document = R"({"Name":"a \"b\""})";

    const std::filesystem::path workingFolder = std::filesystem::current_path();
    std::filesystem::current_path(Folder);
    EXPECT_TRUE(Await(provider.Save({{"progress", document}})));
    EXPECT_EQ(ReadFile("_progress.txt"), document);
    const auto isReadable = [](const std::string& /*text*/) { return Verdict{}; };
    EXPECT_EQ(Await(provider.Load(isReadable)).at("progress"), document);
    WriteFile("_progress.txt", ToJsonText(document) + "\n");
    EXPECT_EQ(Await(provider.Load(isReadable)).at("progress"), document);

    Relaunch();
    std::filesystem::current_path(workingFolder);
}

TEST_F(StorageTest, TheParserBringsAProgressWithinTheTables) {
    Boot();
    const std::string stored = R"({"Player": {"CastleLevel": 9999, "ArchersLevel": 0}, "Battles": {"BattleLevel": 9999},
        "Champions": {"_championsInSlots": {"0": 777}, "_levels": {"1": 4, "777": 2}}})";
    const auto progress = Get<ProgressParser>().Parse({{"progress", stored}}, "progress");
    EXPECT_LT(progress->Player.CastleLevel, 9999);
    EXPECT_EQ(progress->Player.ArchersLevel, 1);
    EXPECT_LT(progress->Battles.BattleLevel, 9999);
    EXPECT_EQ(progress->Champions.Rarities().Keys(), std::vector{1});
    EXPECT_FALSE(progress->Champions.GetUnitInSlot(0));
}

// Ids that name nothing would be written back as whole quests, past what a start reads.
TEST_F(StorageTest, QuestsThatNameNothingInTheTablesAreDroppedAtTheLoadAndToldOnce) {
    constexpr int Count = 400'000;
    std::string quests;
    for (int id = 1; id <= Count; ++id)
        quests += fmt::format(R"({0}"{1}": {{}})", id == 1 ? "" : ",", id);
    StoreProgress(fmt::format(R"({{"Player": {{"CurrentXp": 7}}, "Quests": {{"Quests":
        {{{0}}}, "Chests": {{"999999": {{}}}}}}}})",
                              quests));
    Boot();
    EXPECT_EQ(Mark(), 7);
    const auto& table = Get<meta::QuestsConfig>().Data();
    const auto known = std::ranges::count_if(table.Keys(), [](int id) { return id >= 1 && id <= Count; });
    const auto told = [this](const std::string& text) {
        return std::ranges::count_if(Logs.Messages(LogLevel::Warning),
                                     [&](const std::string& line) { return line.find(text) != line.npos; });
    };
    EXPECT_EQ(told(fmt::format("Quests.Quests held {0} entries that name nothing in the tables", Count - known)), 1);
    EXPECT_EQ(told("Quests.Chests held 1 entry that names nothing in the tables; it is dropped"), 1);
    for (const int id : Progress().Quests.Quests.Keys())
        EXPECT_NE(table.Find(id), nullptr) << id;
    SaveMark(8);
    EXPECT_LT(std::filesystem::file_size(Folder / "device/preferences.json"), uintmax_t{1} << 20);
    Restart();
    EXPECT_EQ(Mark(), 8);
}

TEST_F(StorageTest, ACastleLevelBelowOneLoadsAsOne) {
    StoreProgress(R"({"Player": {"CastleLevel": -3}})");
    Boot();
    EXPECT_EQ(Progress().Player.CastleLevel, 1);
}

// At a start, a cloud copy whose reading leaves something out, or brings a value into range, does not win over the
// device's whole copy: that one serves and reaches the cloud with the next save, and the cloud's is kept there under a
// key of its own, each told once. Where the device holds no whole copy, or no game, the cloud's serves as its reading
// left it.
TEST_F(StorageTest, ACloudCopyThatLosesSomethingGivesWayToTheDevicesWholeOneAndIsKept) {
    using Json = nlohmann::ordered_json;
    BootSignedIn(1);
    const Json whole = Json::parse(StoredProgress());
    // In step with its spare, as after a save.
    const auto onDevice = [&](const std::string& progress) {
        Json store = Json::parse(ReadFile("device/preferences.json"));
        store["progress"] = progress;
        WriteFile("device/preferences.json", store.dump());
        WriteFile("device/preferences.spare.json", store.dump());
    };
    // A chest that names nothing in the tables is dropped as it is read, and told, and leaves the copy whole.
    Json device = whole;
    device["Quests"]["Chests"]["999999"] = Json::object();
    const auto inCloud = [&](const char* place, const char* value) {
        Json progress = whole;
        progress[Json::json_pointer(place)] = Json::parse(value);
        StoredValues cloud;
        FromJsonText(Cloud(), cloud);
        cloud.Set("progress", progress.dump());
        WriteFile("cloud/" + CloudFile().filename().string(), ToJsonText(cloud));
        return progress.dump();
    };
    const auto told = [&](const std::string& repair) {
        return std::ranges::count_if(Logs.Messages(LogLevel::Warning), [&](const std::string& message) {
            return message.starts_with(fmt::format("[ProgressRepair] {0}", repair));
        });
    };
    const struct {
        const char* Place;
        const char* Value;
        /// Where the reading tells that it lost it, and how.
        const char* Lost;
        const char* Told;
        /// What the device's copy holds and the cloud's, as read, does not.
        const char* Held;
        /// Where the device's store loses something too, its spare being whole: the device's copy is the spare, as
        /// the store serves it once judged.
        const char* StorePlace = nullptr;
        const char* StoreValue = nullptr;
        /// The spare, where it is not the store's: the device's copy is the one that serves in its place at a start
        /// without the cloud.
        const char* Spare = nullptr;
    } cases[] = {
        {"/Resources/_resources/Gold", "-999999", "Resources._resources[Gold]", "was -999999",
         "/Resources/_resources/Gold"},
        {"/Battles/BattleLevel", R"("four")", "Battles.BattleLevel", "cannot be read", "/Battles/BattleLevel"},
        {"/Champions", "[1,2]", "Champions", "cannot be read", "/Champions/_levels"},
        {"/Battles/BattleLevel", R"("five")", "Battles.BattleLevel", "cannot be read", "/Battles/BattleLevel",
         "/Resources/_resources/Gold", "-5"},
        // A spare that holds no game never takes the place of the store's, whatever its mark.
        {"/Battles/BattleLevel", R"("six")", "Battles.BattleLevel", "cannot be read", "/Battles/BattleLevel", nullptr,
         nullptr, R"({"spare ahead of store":"1"})"},
    };
    int count = 0;
    for (const auto& [place, value, lost, repair, held, storePlace, storeValue, spare] : cases) {
        Relaunch();
        const std::string lossy = inCloud(place, value);
        onDevice(device.dump());
        if (spare)
            WriteFile("device/preferences.spare.json", spare);
        if (storePlace) {
            Json store = Json::parse(ReadFile("device/preferences.json"));
            Json progress = device;
            progress[Json::json_pointer(storePlace)] = Json::parse(storeValue);
            store["progress"] = progress.dump();
            WriteFile("device/preferences.json", store.dump());
        }
        const std::string storeAtStart = ReadFile("device/preferences.json");
        Relaunch();
        Boot();
        const Json::json_pointer pointer(held);
        EXPECT_EQ(Json::parse(ToJsonText(Progress())).at(pointer), whole.at(pointer))
            << place << ": the device's serves";
        if (storePlace) {
            const Json::json_pointer stored(storePlace);
            EXPECT_EQ(Json::parse(ToJsonText(Progress())).at(stored), whole.at(stored)) << "the spare serves";
            EXPECT_EQ(ReadFile("device/preferences.json.damaged-1"), storeAtStart) << "the store is kept";
            EXPECT_THAT(Logs.Messages(LogLevel::Error),
                        Contains(HasSubstr(fmt::format("is kept beside it as '{0}'",
                                                       (Folder / "device/preferences.json.damaged-1").string())))
                            .Times(1));
            EXPECT_EQ(told("Resources._resources[Gold]"), 0) << "the store that does not serve tells nothing";
        }
        if (spare)
            EXPECT_THAT(Logs.Messages(LogLevel::Error), Not(Contains(HasSubstr("is kept beside it"))))
                << "the store serves, and the spare holds nothing";
        StoredValues cloud;
        FromJsonText(Cloud(), cloud);
        EXPECT_EQ(cloud.GetOr(fmt::format("progress.damaged-{0}", ++count)), lossy) << place << ": kept as it was";
        EXPECT_THAT(Logs.Messages(LogLevel::Error),
                    Contains(HasSubstr(fmt::format("The progress in the cloud will not serve: its reading leaves out, "
                                                   "or brings into range, what it held of {0}. It has been set aside",
                                                   lost)))
                        .Times(1))
            << place;
        EXPECT_EQ(told(fmt::format("{0} {1}", lost, repair)), 1) << place;
        EXPECT_EQ(told("Quests.Chests held 1 entry that names nothing in the tables"), 1) << place;
        SaveMark(1 + count);
        EXPECT_THAT(Cloud(), HasMark(1 + count)) << place << ": the device's copy reaches the cloud";
        Logs.Clear();
    }

    // A device that holds the same copy, as after a save, or none of a game, holds nothing of what the cloud's lost:
    // that one serves as its reading left it, and is kept as it was before the first save goes over it, once.
    for (const bool isSame : {true, false}) {
        Relaunch();
        const std::string lossy = inCloud("/Battles/BattleLevel_", "12");
        onDevice(isSame ? lossy : R"({"Player":{}})");
        Relaunch();
        Boot();
        EXPECT_EQ(Mark(), 1) << isSame;
        EXPECT_EQ(told("Battles.BattleLevel_ names nothing"), 1) << isSame;
        StoredValues cloud;
        FromJsonText(Cloud(), cloud);
        EXPECT_EQ(cloud.GetOr(fmt::format("progress.damaged-{0}", count + 1)), lossy) << isSame;
        EXPECT_FALSE(cloud.contains(fmt::format("progress.damaged-{0}", count + 2))) << isSame;
        EXPECT_THAT(
            Logs.Messages(LogLevel::Error),
            Contains(HasSubstr(fmt::format("is kept as it was as 'progress.damaged-{0}' before a save", count + 1)))
                .Times(1))
            << isSame;
        Logs.Clear();
    }
    SaveMark(9);
    StoredValues cloud;
    FromJsonText(Cloud(), cloud);
    EXPECT_THAT(cloud.at("progress"), HasMark(9));
    EXPECT_THAT(cloud.GetOr(fmt::format("progress.damaged-{0}", count + 1)), HasSubstr("BattleLevel_"));
}

// One rule, whatever the shape: a store from which a new game would begin gives way to a spare that holds a game, and
// is kept beside it.
TEST_F(StorageTest, AStoreThatHoldsNoGameGivesWayToASpareThatHoldsOne) {
    Boot();
    SaveMark(1);
    Relaunch();
    const std::string spare = ReadFile("device/preferences.spare.json");
    int count = 0;
    for (const std::string empty :
         {"{}", R"({"progress": ""})", R"({"progress": "{}"})", R"({"progress": " { } "})",
          R"({"progress": "\ufeff{}"})", R"({"progress": "{\"Player\":{}}"})", R"({"progress": "{\"X\":1}"})",
          // Dates that only time the quests to come hold nothing of a game, whichever moment they name.
          R"({"progress": "{\"Core\":{\"LastQuestSimulationTime\":\"2020-01-01T00:00:00\"}}"})",
          R"({"progress": "{\"Core\":{\"LastQuestSimulationTime\":\"2999-01-01T00:00:00\"}}"})",
          // A section that names its maps reads them as empty where a new one has none.
          R"({"progress": "{\"Quests\":{\"DailyQuestsStartsTime\":\"2999-01-01T00:00:00\"}}"})"}) {
        WriteFile("device/preferences.json", empty);
        WriteFile("device/preferences.spare.json", spare);
        Relaunch();
        Boot();
        EXPECT_EQ(Mark(), 1) << empty;
        EXPECT_EQ(ReadFile(fmt::format("device/preferences.json.damaged-{0}", ++count)), empty);
        Relaunch();
        EXPECT_THAT(StoredProgress(), HasMark(1)) << empty << ": the spare's copy is the store again";
    }
    // Where no spare holds a game, a whole store that a cut-short write of this machine left is a copy too, which
    // serves as it does in place of a store that is missing.
    const std::string pattern = host::TemporaryNameOf(Folder / "device/preferences.json");
    const std::filesystem::path leftover = pattern.substr(0, pattern.size() - 6) + "Ab12Cd";
    for (const std::string empty : {"{}", R"({"progress": "{}"})"}) {
        for (const std::string beside : {"", "{ cut", R"({"X":"1"})"}) {
            WriteFile("device/preferences.json", empty);
            std::filesystem::remove(Folder / "device/preferences.spare.json");
            if (!beside.empty())
                WriteFile("device/preferences.spare.json", beside);
            std::ofstream(leftover, std::ios::binary) << spare;
            Relaunch();
            Boot();
            EXPECT_EQ(Mark(), 1) << empty << " beside " << beside;
            EXPECT_FALSE(std::filesystem::exists(leftover)) << empty << " beside " << beside;
            Relaunch();
            EXPECT_THAT(StoredProgress(), HasMark(1)) << empty << " beside " << beside;
        }
    }
    // A spare that holds no game does not take the place of a store that holds one, whatever its mark: not even the
    // mark of an older version, which wins over any store.
    WriteFile("device/preferences.json", spare);
    WriteFile("device/preferences.spare.json", R"({"spare ahead of store":"1"})");
    Relaunch();
    Boot();
    EXPECT_EQ(Mark(), 1);
    Relaunch();
    EXPECT_THAT(StoredProgress(), HasMark(1));
    // With no game anywhere, the game begins anew.
    WriteFile("device/preferences.json", "{}");
    WriteFile("device/preferences.spare.json", R"({"progress": "{\"Player\":{}}"})");
    Relaunch();
    Boot();
    EXPECT_EQ(Progress().Battles.BattleLevel, 1);
    Logs.Clear();
}

// A section that is present but holds nothing, as an empty record or none, adds nothing of a game to a progress,
// however far the game's time has gone on since the sections were named; one step of a game makes it a game.
TEST_F(StorageTest, ASectionThatHoldsNothingAddsNothingOfAGame) {
    Boot();
    const nlohmann::ordered_json first = nlohmann::ordered_json::parse(
        nlohmann::ordered_json::parse(ReadFile("device/preferences.json"))["progress"].get<std::string>());
    const ProgressParser& parser = Get<ProgressParser>();
    const auto judged = [&](const nlohmann::ordered_json& text) {
        std::unique_ptr<PlayerProgress> progress;
        return parser.Judge(text.dump(), progress).Is;
    };
    for (const double hours : {0.0005, 30.0}) {
        SleepHours(hours);
        nlohmann::ordered_json all = nlohmann::ordered_json::object();
        for (const auto& [section, value] : first.items()) {
            for (const nlohmann::ordered_json& nothing : {nlohmann::ordered_json::object(), nlohmann::ordered_json()})
                EXPECT_EQ(judged({{section, nothing}}), Verdict::Kind::Empty) << section << ": " << nothing.dump();
            all[section] = nlohmann::ordered_json::object();
        }
        EXPECT_EQ(judged(all), Verdict::Kind::Empty) << all.dump();
    }
    nlohmann::ordered_json played = {{"Battles", {{"BattleLevel", 2}}}};
    EXPECT_EQ(judged(played), Verdict::Kind::Sound);
    Logs.Clear();
}

// However a store that serves was judged, a spare that holds another game is kept before the first save goes over it;
// an earlier save of the same game, as after a write that reached the store alone, is not.
TEST_F(StorageTest, ASpareThatHoldsAnotherGameThanTheStoreThatServesIsKept) {
    Boot();
    SaveMark(1);
    const std::string earlier = ReadFile("device/preferences.spare.json");
    SaveMark(2);
    Relaunch();
    WriteFile("device/preferences.spare.json", earlier);
    Relaunch();
    Boot();
    EXPECT_EQ(Mark(), 2);
    EXPECT_FALSE(std::filesystem::exists(Folder / "device/preferences.spare.json.damaged-1"));

    const std::string another = WithProgress(earlier, [](nlohmann::ordered_json& progress) {
        progress["Player"]["RegistrationDate"] = "2026-06-01T00:00:00Z";
    });
    Relaunch();
    WriteFile("device/preferences.spare.json", another);
    Relaunch();
    Boot();
    EXPECT_EQ(Mark(), 2);
    EXPECT_EQ(ReadFile("device/preferences.spare.json.damaged-1"), another);
    EXPECT_THAT(Logs.Messages(LogLevel::Error), Contains(HasSubstr("holds another game than the one in")).Times(1));
    Logs.Clear();
    // Once in step, nothing more is kept.
    Relaunch();
    Boot();
    EXPECT_FALSE(std::filesystem::exists(Folder / "device/preferences.spare.json.damaged-2"));
    Logs.Clear();

    // Copies that name no moment at which they began may be two games, however alike they are in that.
    const std::string undated = R"({"progress": "{\"Battles\":{\"BattleLevel\":12}}"})";
    Relaunch();
    WriteFile("device/preferences.json",
              R"({"progress": "{\"Battles\":{\"BattleLevel\":3},\"Champions\":{\"_levels\":{\"1\":1}}}"})");
    WriteFile("device/preferences.spare.json", undated);
    Relaunch();
    Boot();
    EXPECT_EQ(Progress().Battles.BattleLevel, 3);
    EXPECT_EQ(ReadFile("device/preferences.spare.json.damaged-2"), undated);
    EXPECT_THAT(Logs.Messages(LogLevel::Error), Contains(HasSubstr("holds another game than the one in")).Times(1));
    Logs.Clear();
}

// A section that cannot be read reads as new, and so loses what it held, as does one that is null, and a value that
// the reading brings into range: the store serves only where no copy holds it, and is kept as it stood either way.
TEST_F(StorageTest, AStoreThatLosesASectionGivesWayToASpareThatHoldsItAndIsKeptEitherWay) {
    Boot();
    SaveMark(1);
    Relaunch();
    const std::string spare = ReadFile("device/preferences.spare.json");
    // Laid out another way, the same store is another copy.
    const auto edited = [&](const char* place, const char* value, int indent = -1) {
        return WithProgress(
            spare,
            [&](nlohmann::ordered_json& progress) {
                progress["Player"]["CurrentXp"] = 2;
                progress[nlohmann::ordered_json::json_pointer(place)] = nlohmann::ordered_json::parse(value);
            },
            indent);
    };
    const auto toldLosses = [&](const char* told) {
        return std::ranges::count_if(Logs.Messages(LogLevel::Warning), [&](const std::string& message) {
            return message.starts_with(fmt::format("[ProgressRepair] {0}", told));
        });
    };
    const struct {
        const char* Place;
        const char* Value;
        const char* Told;
    } cases[] = {
        {"/Champions", "[1,2]", "Champions cannot be read"},
        {"/Battles", R"("x")", "Battles cannot be read"},
        {"/Resources", "[1]", "Resources cannot be read"},
        {"/Champions", "null", "Champions is null, and reads as new"},
        {"/Resources/_resources/Gold", "-5", "Resources._resources[Gold] was -5, out of its range, and is now 0"},
        {"/Battles/BattleLevel", "1000000000000000", "Battles.BattleLevel was 1000000000000000, out of its range"},
    };
    int count = 0;
    for (const auto& [place, value, told] : cases) {
        const std::string store = edited(place, value);
        WriteFile("device/preferences.json", store);
        WriteFile("device/preferences.spare.json", spare);
        Relaunch();
        Boot();
        EXPECT_EQ(Mark(), 1) << place << ": the spare holds what the store lost";
        EXPECT_TRUE(ReadFile(fmt::format("device/preferences.json.damaged-{0}", ++count)) == store) << place;
        EXPECT_EQ(toldLosses(told), 1) << place;
        Logs.Clear();

        // With no copy that holds more, the store serves as its reading left it, and is kept before it is saved. It
        // is another copy than the one kept already, which would not be kept again.
        Relaunch();
        const std::string alone = edited(place, value, 1);
        WriteFile("device/preferences.json", alone);
        WriteFile("device/preferences.spare.json", alone);
        Relaunch();
        Boot();
        EXPECT_EQ(Mark(), 2) << place;
        EXPECT_TRUE(ReadFile(fmt::format("device/preferences.json.damaged-{0}", ++count)) == alone) << place;
        EXPECT_FALSE(std::filesystem::exists(Folder / "device/preferences.spare.json.damaged-1")) << place;
        EXPECT_EQ(toldLosses(told), 1) << place;
        EXPECT_TRUE(
            Logs.Contains(fmt::format("is kept beside it as '{0}'",
                                      (Folder / fmt::format("device/preferences.json.damaged-{0}", count)).string())));
        Logs.Clear();
        Relaunch();
        Boot();
        EXPECT_EQ(Mark(), 2) << place << ": what the store kept is saved, and serves again without a copy";
        EXPECT_FALSE(std::filesystem::exists(Folder / fmt::format("device/preferences.json.damaged-{0}", count + 1)));
        EXPECT_EQ(toldLosses(told), 0) << place;
        Logs.Clear();
        Relaunch();
    }

    // A spare that lost another section holds what the store lost, and the store what it lost: neither wins, and both
    // are kept.
    const std::string store = edited("/Champions", "[1,2]", 2);
    const std::string other = edited("/Battles", R"("x")", 2);
    WriteFile("device/preferences.json", store);
    WriteFile("device/preferences.spare.json", other);
    Relaunch();
    Boot();
    EXPECT_EQ(Progress().Battles.BattleLevel, 3) << "the store serves";
    EXPECT_TRUE(ReadFile(fmt::format("device/preferences.json.damaged-{0}", ++count)) == store);
    EXPECT_TRUE(ReadFile("device/preferences.spare.json.damaged-1") == other);
    Logs.Clear();
}

// A spare whose game never read the store that came back holds none of that store's game, so it cannot hold what
// that store's reading lost: the store serves as its reading left it, and both are kept.
TEST_F(StorageTest, ASpareWhoseGameNeverReadTheStoreDoesNotReplaceItForWhatItsReadingLost) {
    Boot();
    SaveMark(1);
    Relaunch();
    nlohmann::ordered_json values = nlohmann::ordered_json::parse(ReadFile("device/preferences.json"));
    const std::string newGame = values["progress"].get<std::string>();
    nlohmann::ordered_json progress = nlohmann::ordered_json::parse(newGame);
    progress["Player"]["CurrentXp"] = 2;
    progress["Battles"]["BattleLevel"] = 12;
    progress["Champions"] = nlohmann::ordered_json::parse("[1,2]");
    values["progress"] = progress.dump();
    const std::string store = values.dump();
    // The mark of a spare that took every save of its game while the store could not be read.
    values["progress"] = newGame;
    values["spare ahead of store"] = "of no store";
    const std::string spare = values.dump();
    WriteFile("device/preferences.json", store);
    WriteFile("device/preferences.spare.json", spare);
    Relaunch();
    Boot();
    EXPECT_EQ(Progress().Battles.BattleLevel, 12) << "the store that came back serves";
    EXPECT_EQ(Mark(), 2);
    EXPECT_TRUE(ReadFile("device/preferences.spare.json.damaged-1") == spare) << "the spare's game is kept";
    EXPECT_TRUE(ReadFile("device/preferences.json.damaged-1") == store) << "the store is kept as it was found";
    Logs.Clear();
}

// It may hold the only game, and a store from which a new game would begin holds no copy of one, as a missing store
// holds none: the start stops, and leaves both as they stand.
TEST_F(StorageTest, ASpareThatCannotBeReadBesideAStoreWithNoGameStopsTheStart) {
    namespace fs = std::filesystem;
    Boot();
    SaveMark(1);
    Relaunch();
    const std::string good = ReadFile("device/preferences.spare.json");
    const fs::path spare = Folder / "device/preferences.spare.json";
    for (const bool isPipe : {true, false}) {
        Engine::Current().Shutdown();
        fs::remove(spare);
        std::optional<Pipe> pipe;
        std::optional<WithoutRootPowers> powers;
        if (isPipe) {
            pipe.emplace(spare);
        } else {
            powers.emplace();
            if (!powers->IsEffective) {
                std::cout << "The row of a spare of mode 000 is skipped: this process reads any file\n";
                continue;
            }
            WriteFile("device/preferences.spare.json", good);
            fs::permissions(spare, fs::perms::none);
        }
        WriteFile("device/preferences.json", "{}");
        Relaunch();
        Start();
        WaitForText("The saved progress is damaged");
        Answer("ConfirmButton");
        EXPECT_TRUE(HasQuit()) << isPipe;
        EXPECT_EQ(fs::symlink_status(spare).type(), isPipe ? fs::file_type::fifo : fs::file_type::regular) << isPipe;
        if (!isPipe)
            EXPECT_EQ(fs::status(spare).permissions(), fs::perms::none);
        EXPECT_EQ(ReadFile("device/preferences.json"), "{}") << isPipe;
        for (const fs::path& kept :
             {Folder / "device/preferences.json.damaged-1", fs::path(spare.string() + ".damaged-1")})
            EXPECT_FALSE(fs::exists(fs::symlink_status(kept))) << kept;
        EXPECT_TRUE(Logs.Contains(fmt::format("holds nothing of a game, and neither its spare '{0}'", spare.string())))
            << isPipe;
        if (pipe)
            EXPECT_FALSE(pipe->WasWaitedOn);
        Relaunch();
        Logs.Clear();
    }
}

// The spare's file reads, but its progress does not: it may still be all that is left of a game, and the store holds
// none, so the start stops and changes nothing.
TEST_F(StorageTest, ASpareWhoseProgressCannotBeReadBesideAStoreWithNoGameStopsTheStart) {
    Boot();
    SaveMark(1);
    Relaunch();
    const std::string good = json::Parse(ReadFile("device/preferences.spare.json")).at("progress").get<std::string>();
    int count = 0;
    for (const std::string store : {"{}", R"({"progress": "{\"Player\":{}}"})"}) {
        const std::string spare = ToJsonText(StoredValues{{"progress", good.substr(0, good.size() / (++count + 1))}});
        WriteFile("device/preferences.json", store);
        WriteFile("device/preferences.spare.json", spare);
        Relaunch();
        Logs.Clear();
        Start();
        WaitForText("The saved progress is damaged");
        EXPECT_TRUE(Logs.Contains("holds nothing of a game")) << store;
        Answer("ConfirmButton");
        EXPECT_TRUE(HasQuit()) << store;
        Relaunch();
        EXPECT_EQ(ReadFile("device/preferences.json"), store);
        EXPECT_EQ(ReadFile("device/preferences.spare.json"), spare);
        EXPECT_FALSE(std::filesystem::exists(Folder / "device/preferences.spare.json.damaged-1")) << store;
    }
    Logs.Clear();
}

// Whatever stands in the store's place and cannot be read, the spare serves, and what stood there is kept.
TEST_F(StorageTest, AStoreThatCannotBeReadGivesWayToTheSpare) {
    namespace fs = std::filesystem;
    Boot();
    SaveMark(1);
    Relaunch();
    const std::string good = ReadFile("device/preferences.spare.json");
    const fs::path store = Folder / "device/preferences.json";
    WriteFile("device/plain", "a plain file");
    const auto link = [&](const fs::path& target) { return [&store, target] { fs::create_symlink(target, store); }; };
    const auto socketFile = [&store] {
        const int unixSocket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        std::ranges::copy(store.string().substr(0, sizeof(address.sun_path) - 1), address.sun_path);
        EXPECT_EQ(bind(unixSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0) << store;
        close(unixSocket);
    };
    const auto unreadable = [&] {
        std::ofstream(store) << good;
        fs::permissions(store, fs::perms::none);
    };
    const struct {
        const char* Name;
        std::function<void()> Make;
        const char* Reason;
    } cases[] = {
        {"a link through a plain file", link("plain/preferences.json"), "Not a directory"},
        {"a socket", socketFile, "No such device or address"},
        {"a name too long", link(std::string(300, 'n')), "File name too long"},
        {"mode 000", unreadable, "Permission denied"},
    };
    int count = 0;
    for (const auto& [name, make, reason] : cases) {
        const WithoutRootPowers powers;
        if (std::string_view(name) == "mode 000" && !powers.IsEffective) {
            std::cout << "The row of a store of mode 000 is skipped: this process reads any file\n";
            continue;
        }
        Engine::Current().Shutdown();
        fs::remove(store);
        if (store.string().size() >= sizeof(sockaddr_un::sun_path) && std::string_view(name) == "a socket")
            continue;
        make();
        WriteFile("device/preferences.spare.json", good);
        const fs::file_type type = fs::symlink_status(store).type();
        Relaunch();
        Boot();
        EXPECT_EQ(Mark(), 1) << name;
        const fs::path kept = fmt::format("{0}.damaged-{1}", store.string(), ++count);
        EXPECT_EQ(fs::symlink_status(kept).type(), type) << name << ": kept as it stood";
        EXPECT_TRUE(Logs.Contains(fmt::format("'{0}' cannot be read ({1})", store.string(), reason))) << name;
        SaveMark(2);
        Restart();
        EXPECT_EQ(Mark(), 2) << name;
        EXPECT_EQ(fs::symlink_status(store).type(), fs::file_type::regular) << name;
        Logs.Clear();
    }
}

TEST_F(StorageTest, ALinkedStoreStaysALinkAndItsTargetGetsTheSaves) {
    namespace fs = std::filesystem;
    // Through two links.
    const fs::path store = MoveStoreIntoSyncedFolder();
    fs::create_symlink(Folder / "synced/preferences.json", Folder / "synced/link.json");
    fs::create_symlink("../synced/link.json", store);
    Relaunch();
    Boot();
    EXPECT_EQ(Mark(), 1);
    SaveMark(2);
    EXPECT_TRUE(fs::is_symlink(store));
    EXPECT_EQ(fs::read_symlink(store), "../synced/link.json");
    EXPECT_TRUE(fs::is_symlink(Folder / "synced/link.json"));
    EXPECT_THAT(ReadFile("synced/preferences.json"), HasSubstr(R"(CurrentXp\":2,)"));
    for (const auto& entry : fs::directory_iterator(Folder / "synced"))
        EXPECT_THAT(entry.path().filename().string(), ::testing::Not(HasSubstr(".tmp-"))) << "no temporary is left";
    Restart();
    EXPECT_EQ(Mark(), 2);
}

// A folder that another program keeps in step may hand back a file cut short. What it held is kept as a plain copy,
// and the link still leads there.
TEST_F(StorageTest, ADamagedLinkedStoreIsKeptAsAPlainCopyAndStaysALink) {
    namespace fs = std::filesystem;
    const fs::path store = MoveStoreIntoSyncedFolder();
    const std::string good = ReadFile("device/preferences.spare.json");
    fs::create_symlink(Folder / "synced/preferences.json", store);
    const std::string progress = json::Parse(good).at("progress").get<std::string>();
    // The last is of the size of the first, which is kept by then, with other bytes: it is kept too.
    std::string ofTheSameSize = good.substr(0, good.size() / 2);
    ofTheSameSize.back() = ofTheSameSize.back() == 'x' ? 'y' : 'x';
    const std::string cases[] = {
        good.substr(0, good.size() / 2),
        ToJsonText(StoredValues{{"progress", progress.substr(0, progress.size() / 2)}}),
        ofTheSameSize,
    };
    int count = 0;
    for (const std::string& damaged : cases) {
        Engine::Current().Shutdown();
        WriteFile("synced/preferences.json", damaged);
        WriteFile("device/preferences.spare.json", good);
        Relaunch();
        Boot();
        EXPECT_EQ(Mark(), 1);
        const fs::path kept = fmt::format("{0}.damaged-{1}", store.string(), ++count);
        EXPECT_EQ(fs::symlink_status(kept).type(), fs::file_type::regular);
        EXPECT_EQ(ReadFile(kept.lexically_relative(Folder)), damaged) << "kept byte for byte";
        EXPECT_TRUE(fs::is_symlink(store));
        SaveMark(2);
        EXPECT_THAT(ReadFile("synced/preferences.json"), HasMark(2)) << "the linked file gets the saves again";
        Logs.Clear();
    }
}

TEST_F(StorageTest, ALinkIntoAFolderThatIsGoneLeavesTheSaveInTheSpareAndSaysWhereItLeads) {
    namespace fs = std::filesystem;
    Boot();
    SaveMark(1);
    Relaunch();
    const fs::path store = Folder / "device/preferences.json";
    const fs::path target = Folder / "gone/preferences.json";
    fs::remove(store);
    fs::create_symlink(target, store);
    Relaunch();
    Boot();
    EXPECT_EQ(Mark(), 1);
    EXPECT_TRUE(Logs.Contains(fmt::format("'{0}' is missing; its spare", store.string())));
    SaveMark(2);
    EXPECT_TRUE(Logs.Contains(fmt::format("Cannot write '{0}': it is a link to '{1}', which cannot be written: No such "
                                          "file or directory",
                                          store.string(), target.string())));
    // The player hears of it in the same words, not as a disk that may be full.
    WaitForText(fmt::format("it is a link to '{0}', which cannot be written", target.string()));
    EXPECT_FALSE(Player::Sees("Is the disk full?"));
    Answer("ConfirmButton");
    EXPECT_THAT(ReadFile("device/preferences.spare.json"), HasMark(2));
    EXPECT_TRUE(fs::is_symlink(store));
    Restart();
    EXPECT_EQ(Mark(), 2);
    Logs.Clear();
}

// While the folder was gone only the spare got the saves; once it is back, the file that the link leads to holds an
// older progress, which must not take the place of the spare's.
TEST_F(StorageTest, ALinkedFolderThatComesBackDoesNotUndoTheSavesThatWentToTheSpare) {
    namespace fs = std::filesystem;
    const fs::path store = MoveStoreIntoSyncedFolder();
    fs::create_symlink(Folder / "synced/preferences.json", store);
    fs::rename(Folder / "synced", Folder / "away");
    Relaunch();
    Boot();
    SaveMark(2);
    WaitForText("cannot be written");
    Answer("ConfirmButton");
    SaveMark(3);
    Relaunch();
    fs::rename(Folder / "away", Folder / "synced");
    Relaunch();
    Logs.Clear();
    Boot();
    EXPECT_EQ(Mark(), 3) << "the spare is ahead of the file that was out of reach";
    EXPECT_TRUE(Logs.Contains(fmt::format("kept beside it as '{0}.damaged-1'", store.string())));
    EXPECT_THAT(ReadFile("device/preferences.json.damaged-1"), HasMark(1)) << "the older copy is kept, not lost";
    EXPECT_TRUE(fs::is_symlink(store));
    SaveMark(4);
    EXPECT_THAT(ReadFile("synced/preferences.json"), HasMark(4)) << "the linked file gets the saves again";
    Restart();
    EXPECT_EQ(Mark(), 4);
    EXPECT_FALSE(fs::exists(Folder / "device/preferences.json.damaged-2")) << "once in step, nothing more is kept";
    Logs.Clear();
}

// The linked file stays readable but takes no save, so every start finds the spare ahead of it.
TEST_F(StorageTest, ALinkedFileThatCannotBeWrittenIsKeptOnceHoweverOftenTheGameStarts) {
    namespace fs = std::filesystem;
    const fs::path store = MoveStoreIntoSyncedFolder();
    fs::create_symlink(Folder / "synced/preferences.json", store);
    const ReadOnlyFolder readOnly(Folder / "synced");
    if (!readOnly.IsWriteProtected)
        GTEST_SKIP() << "this process may write anywhere and cannot give that up";
    for (int start = 0; start < 4; ++start) {
        Relaunch();
        Boot();
        EXPECT_EQ(Mark(), start + 1);
        SaveMark(start + 2);
        if (start == 0) {
            WaitForText("cannot be written");
            Answer("ConfirmButton");
        }
    }
    Relaunch();
    EXPECT_TRUE(fs::exists(Folder / "device/preferences.json.damaged-1"));
    EXPECT_FALSE(fs::exists(Folder / "device/preferences.json.damaged-2")) << "each copy is kept once";
    EXPECT_THAT(ReadFile("device/preferences.json.damaged-1"), HasMark(1));
    Logs.Clear();
}

TEST_F(StorageTest, ALinkLoopInPlaceOfTheStoreIsSetAsideAndTheSpareServes) {
    namespace fs = std::filesystem;
    Boot();
    SaveMark(1);
    Relaunch();
    const fs::path store = Folder / "device/preferences.json";
    fs::remove(store);
    fs::create_symlink("loop.json", store);
    fs::create_symlink("preferences.json", Folder / "device/loop.json");
    Relaunch();
    Boot();
    EXPECT_EQ(Mark(), 1);
    EXPECT_TRUE(fs::is_symlink(Folder / "device/preferences.json.damaged-1")) << "the link itself is kept";
    SaveMark(2);
    Restart();
    EXPECT_EQ(Mark(), 2);
    Logs.Clear();
}

TEST_F(StorageTest, AStoreFarLargerThanAnySaveIsSetAsideUnreadAndTheStartStaysSmall) {
    Boot();
    SaveMark(1);
    Relaunch();
    const std::string good = ReadFile("device/preferences.json");
    const std::filesystem::path store = Folder / "device/preferences.json";
    int count = 0;
    for (const uintmax_t size : {host::LargestDataFile + 1, uintmax_t{3} << 30}) {
        WriteFile("device/preferences.spare.json", good);
        // Sparse, so that it takes no room on the disk.
        WriteFile("device/preferences.json", good);
        std::filesystem::resize_file(store, size);
        Relaunch();
        Boot();
        EXPECT_EQ(Mark(), 1);
        EXPECT_EQ(std::filesystem::file_size(Folder / fmt::format("device/preferences.json.damaged-{0}", ++count)),
                  size);
        EXPECT_TRUE(
            Logs.Contains(fmt::format("at {0} bytes it is over the cap of {1} MiB", size, host::LargestDataFile >> 20)))
            << size;
        Relaunch();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double megabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    EXPECT_LT(megabytes, 1024) << "at most this much memory was taken";
    Logs.Clear();
}

TEST_F(StorageTest, ADataFolderThatCannotBeWrittenStopsTheStartSayingWhatToDo) {
    // The lock of an earlier run still opens in a folder that has since been made read-only.
    for (const bool hasLock : {false, true}) {
        const std::filesystem::path folder = Folder / (hasLock ? "locked-after-a-run" : "locked");
        host::CreatePrivateDirectory(folder);
        if (hasLock)
            WriteFile(folder.filename() / "lock", "");
        const ReadOnlyFolder readOnly(folder);
        if (!readOnly.IsWriteProtected)
            GTEST_SKIP() << "this process may write anywhere and cannot give that up";
        try {
            host::InstallServices({folder});
            ADD_FAILURE() << "the start went on, with a lock: " << hasLock;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), ::testing::AllOf(HasSubstr(fmt::format("'{0}'", folder.string())),
                                                       HasSubstr("Permission denied"), HasSubstr("--data-dir")));
        }
    }
}

TEST_F(StorageTest, AStartThatStopsMakesNothingButTheLock) {
    WriteFile("device/preferences.json", R"({"progress": "{ damaged"})");
    Relaunch();
    Start();
    WaitForText("The saved progress is damaged");
    ThePlayer.RunFrames(5);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder / "device"))
        names.push_back(entry.path().filename().string());
    EXPECT_THAT(names, ::testing::UnorderedElementsAre("preferences.json", "lock"));
    EXPECT_FALSE(std::filesystem::exists(Folder / "cloud"));
    EXPECT_EQ(ReadFile("device/preferences.json"), R"({"progress": "{ damaged"})");
    Logs.Clear();
}

TEST_F(StorageTest, AGameWhoseFolderIsDeletedTakesItAgainUnlessAnotherGameHoldsIt) {
    namespace fs = std::filesystem;
    const fs::path device = Folder / "device";
    Boot();
    SaveMark(1);
    // The player deletes the folder to start afresh, but the game goes on.
    fs::remove_all(device);
    SaveMark(2);
    EXPECT_THAT(StoredProgress(), HasMark(2));
    const int lock = open((device / "lock").c_str(), O_RDWR | O_CLOEXEC);
    EXPECT_NE(flock(lock, LOCK_EX | LOCK_NB), 0) << "the game holds the lock again";
    close(lock);

    // Now another game starts on the deleted folder before this one writes again.
    fs::remove_all(device);
    fs::create_directories(device);
    const int other = open((device / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    std::ofstream(device / "preferences.json") << "the other game's";
    SaveMark(3);
    WaitForText("another game now uses this game's folder");
    SaveMark(4);
    EXPECT_EQ(ReadFile("device/preferences.json"), "the other game's");
    EXPECT_FALSE(fs::exists(device / "preferences.spare.json"));
    EXPECT_THAT(Logs.Messages(LogLevel::Error), ::testing::Contains(HasSubstr("Another game now uses")).Times(1));
    Answer("ConfirmButton");
    // The other game quits, and its lock is nobody's: this one takes it as it quits, and saves, keeping what that game
    // saved first.
    close(other);
    Relaunch();
    EXPECT_THAT(StoredProgress(), HasMark(4));
    EXPECT_EQ(ReadFile("device/preferences.json.damaged-1"), "the other game's");
    EXPECT_THAT(Logs.Messages(LogLevel::Warning),
                ::testing::Contains(HasSubstr("this game saves there again")).Times(1));
    EXPECT_THAT(Logs.Messages(LogLevel::Warning), ::testing::Not(::testing::Contains(HasSubstr("made anew"))));
    Logs.Clear();
}

} // namespace
} // namespace tests
