#include "support/GameItself.h"

#include "host/services/Crypto.h"
#include "support/Process.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/mount.h>

#include <fstream>

namespace tests {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

/// A data folder whose player signed in before, with the cloud in `cloudFolder` (as the settings name it) and the
/// device's game at stage 12, not yet in the cloud.
class SignedInTest : public GameItselfTest {
protected:
    void SignIn(const fs::path& cloudFolder) {
        Cloud = Data / cloudFolder;
        Write("settings.json", R"({"CloudFolder": ")" + cloudFolder.string() + R"("})");
        const std::string token = "0123456789abcdef";
        Write("session.json", R"({"Account":"player","Token":")" + token + R"("})");
        Write(cloudFolder / (PlayerId + ".sessions") / host::crypto::Digest(token), "");
        Write("preferences.json", StoreOf(MidGame()));
    }

    /// Whether the device's store holds the mark that the cloud lacks its save.
    bool IsMarkedNotInCloud() const {
        const nlohmann::json store = nlohmann::json::parse(Read("preferences.json"), nullptr, false);
        return store.is_object() && store.contains("CloudSaveProvider.NotInCloud");
    }

    const std::string PlayerId = host::crypto::Digest("player");
    fs::path Cloud;
};

/// What stands at the cloud's place at a start: nothing, as where the cloud folder or the drive that holds it went
/// away, or an empty folder, as a drive's mount point while the drive is not mounted. Or the player's sessions are
/// kept on a drive of their own, through a link, and that drive is gone.
struct OutOfReach {
    const char* Name;
    /// What goes away, in the data folder.
    const char* Gone;
    bool IsLeftBare;
    /// After the folder's path: {0} is the link to the player's sessions, {1} where it leads.
    const char* Told;
    bool AreSessionsLinked = false;

    friend void PrintTo(const OutOfReach& shape, std::ostream* out) { *out << shape.Name; }
};

class MissingCloudTest : public SignedInTest, public ::testing::WithParamInterface<OutOfReach> {};

// A player who holds a token has had the cloud folder, so one that is missing or bare is a cloud that cannot be
// reached, not an empty one: the start stops at the pop-up of a failed sign-in, which unseen ends it, failed; it is
// told once, the sign-in stays and nothing is made. The first start that finds the cloud again signs in and brings it
// up to date.
TEST_P(MissingCloudTest, KeepsTheSignInAndSyncsOnceTheFolderIsBack) {
    SignIn("drive/cloud");
    const fs::path gone = Data / GetParam().Gone;
    const fs::path away = Folder / "away";
    const fs::path sessions = Cloud / (PlayerId + ".sessions");
    if (GetParam().AreSessionsLinked) {
        fs::create_directories(gone);
        fs::rename(sessions, gone / "sessions");
        fs::create_symlink(gone / "sessions", sessions);
    }
    fs::rename(gone, away);
    if (GetParam().IsLeftBare)
        fs::create_directories(Cloud);

    const Run missing = PlayAStartThatStops();
    ExpectStoppedStart(missing, 1);
    EXPECT_THAT(missing.Output,
                HasSubstr("[AuthService] 503, The cloud folder '" + Cloud.string() + "' cannot be reached: " +
                          fmt::format(fmt::runtime(GetParam().Told), sessions.string(), (gone / "sessions").string())));
    EXPECT_EQ(CountOf(missing.Output, "cannot be reached"), 1) << missing.Output;
    EXPECT_THAT(missing.Output, Not(HasSubstr("credentials are not valid")));
    EXPECT_TRUE(fs::is_regular_file(Data / "session.json")) << missing.Output;
    if (GetParam().IsLeftBare)
        EXPECT_TRUE(fs::is_empty(Cloud)) << "nothing is made in a bare folder";
    else
        EXPECT_FALSE(fs::exists(gone)) << "a cloud folder is made only at a sign-in";

    if (GetParam().IsLeftBare)
        fs::remove_all(Cloud);
    fs::rename(away, gone);
    const Run back = Play();
    ExpectCleanRun(back);
    EXPECT_TRUE(back.IsAwaitedSeen) << back.Output;
    EXPECT_THAT(back.Output, Not(HasSubstr("[AuthService] ")));
    EXPECT_TRUE(fs::is_regular_file(Data / "session.json")) << back.Output;
    EXPECT_EQ(StageIn(Read("preferences.json")), 12) << back.Output;
    EXPECT_EQ(StageIn(ReadText(Cloud / (PlayerId + ".json"))), 12) << back.Output;
}

INSTANTIATE_TEST_SUITE_P(GameItself, MissingCloudTest,
                         ::testing::Values(OutOfReach{"Folder", "drive/cloud", false, "it is not there"},
                                           OutOfReach{"Drive", "drive", false, "it is not there"},
                                           OutOfReach{"BareMountPoint", "drive/cloud", true, "it holds no cloud"},
                                           OutOfReach{"LinkedSessionsOnADriveThatIsGone", "sessions-drive", false,
                                                      "'{0}' is a link to '{1}', which is not there", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Only a cloud that holds sessions, but not this player's, has credentials that are not valid: here one of an older
// version, with no sign of its own but the sessions. The sign-in goes, and the next start plays signed out.
TEST_F(SignedInTest, ACloudOfOtherSessionsOnlySignsOut) {
    SignIn("cloud");
    fs::remove_all(Cloud / (PlayerId + ".sessions"));
    Write(Cloud / (host::crypto::Digest("another") + ".sessions") / host::crypto::Digest("a token"), "");

    const Run run = PlayAStartThatStops();
    ExpectStoppedStart(run, 1);
    EXPECT_EQ(CountOf(run.Output, "[AuthService] 401, The credentials are not valid"), 1) << run.Output;
    EXPECT_FALSE(fs::exists(Data / "session.json")) << run.Output;
}

/// What takes the player's session from the cloud while the game runs.
struct GoneSession {
    const char* Name;
    /// A bare folder takes the cloud's place, as a drive unmounted leaves its mount point; otherwise another
    /// installation deletes the account.
    bool IsBareFolder;
    const char* Told;

    friend void PrintTo(const GoneSession& shape, std::ostream* out) { *out << shape.Name; }
};

class GoneSessionTest : public SignedInTest, public ::testing::WithParamInterface<GoneSession> {};

// A save reaches the cloud only while the player's session stands there. The one that the game makes as it quits,
// after the change, fails as a refused request: nothing is written, the device keeps its mark that the cloud lacks its
// save, and it is told once. So no game is lost once the drive is back, and a deleted account is not made again.
TEST_P(GoneSessionTest, NoSaveLandsAndTheDeviceKeepsItsMark) {
    SignIn("cloud");
    const fs::path file = Cloud / (PlayerId + ".json");
    const fs::path away = Folder / "away";
    nlohmann::ordered_json earlier = nlohmann::ordered_json::parse(MidGame());
    earlier["Battles"]["BattleLevel"] = 10;

    const Run run = Play({}, [&] {
        if (GetParam().IsBareFolder) {
            fs::rename(Cloud, away);
            fs::create_directory(Cloud);
            // The drive's copy stands for the one saved before a battle that the player has won since.
            std::ofstream(away / file.filename()) << StoreOf(earlier.dump());
        } else {
            fs::remove(file);
            fs::remove_all(Cloud / (PlayerId + ".sessions"));
        }
    });
    ExpectCleanRun(run);
    EXPECT_FALSE(fs::exists(file)) << run.Output;
    EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
    EXPECT_TRUE(IsMarkedNotInCloud()) << run.Output;
    EXPECT_EQ(CountOf(run.Output, GetParam().Told), 1) << run.Output;

    if (GetParam().IsBareFolder) {
        fs::remove_all(Cloud);
        fs::rename(away, Cloud);
        const Run back = Play();
        ExpectCleanRun(back);
        EXPECT_EQ(StageIn(Read("preferences.json")), 12) << back.Output;
        EXPECT_EQ(StageIn(ReadText(file)), 12) << back.Output;
        EXPECT_FALSE(IsMarkedNotInCloud()) << back.Output;
    } else {
        const Run next = PlayAStartThatStops();
        ExpectStoppedStart(next, 1);
        EXPECT_THAT(next.Output, HasSubstr("[AuthService] 401, The credentials are not valid"));
        EXPECT_FALSE(fs::exists(Data / "session.json")) << next.Output;
        EXPECT_FALSE(fs::exists(file)) << next.Output;
    }
}

INSTANTIATE_TEST_SUITE_P(GameItself, GoneSessionTest,
                         ::testing::Values(GoneSession{"ABareFolderInItsPlace", true,
                                                       "cannot be reached: it holds no cloud"},
                                           GoneSession{"TheAccountDeletedElsewhere", false,
                                                       "401, The request is refused: the player's "
                                                       "session is no longer in the cloud folder"}),
                         [](const auto& info) { return std::string(info.param.Name); });

/// What of the cloud the player's user may not read.
struct Unreadable {
    const char* Name;
    /// In the cloud folder; empty for the folder itself.
    const char* What;
    /// What is told, after "503, " and the path.
    const char* Told;

    friend void PrintTo(const Unreadable& shape, std::ostream* out) { *out << shape.Name; }
};

class UnreadableCloudTest : public SignedInTest, public ::testing::WithParamInterface<Unreadable> {};

// A cloud that may not be read is one that cannot be reached: told once in the game's words, the sign-in kept and
// nothing changed. Unseen, nobody can answer the pop-up that stops such a start, so it ends at once, failed.
TEST_P(UnreadableCloudTest, EndsTheUnseenStartFailedAndKeepsTheSignIn) {
    SignIn("cloud");
    const fs::path file = Cloud / (PlayerId + ".json");
    std::ofstream(file) << StoreOf(MidGame());
    const fs::path unreadable = Cloud / fmt::format(fmt::runtime(GetParam().What), PlayerId);
    fs::permissions(unreadable, fs::perms::none);
    IsWithoutRootPowers = true;
    if (IsReadableWithoutRootPowers(unreadable))
        GTEST_SKIP() << "the game would read a file of mode 000";

    const Run run = Play([](const std::string& output) { return output.find("503, ") != std::string::npos; });
    ExpectStoppedStart(run, 1);
    const std::string told = fmt::format(fmt::runtime(GetParam().Told), file.string(), Cloud.string());
    EXPECT_EQ(CountOf(run.Output, told), 1) << run.Output;
    EXPECT_THAT(run.Output, Not(HasSubstr("filesystem error")));
    EXPECT_TRUE(fs::is_regular_file(Data / "session.json")) << run.Output;
    EXPECT_EQ(Read("preferences.json"), StoreOf(MidGame())) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(
    GameItself, UnreadableCloudTest,
    ::testing::Values(Unreadable{"ThePlayersFile", "{0}.json", "503, Cannot read '{0}': Permission denied"},
                      Unreadable{"TheFolder", "", "503, The cloud folder '{1}' cannot be reached: Permission denied"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A damaged file of the player's in a cloud that cannot be written is told as what it is: the device's copy serves,
// and the file is set aside once it can be, as at the next start here.
TEST_F(SignedInTest, ADamagedCloudFileThatCannotBeWrittenIsSetAsideOnceItCan) {
    if (const std::string why = MountSmallDisk(size_t{1} << 20); !why.empty())
        GTEST_SKIP() << why;
    const fs::path drive = Folder / "drive";
    fs::create_directories(drive);
    if (mount("castle-cloud", drive.c_str(), "tmpfs", 0, "size=262144,mode=0700") != 0)
        GTEST_SKIP() << "no disk in memory can be mounted: " << std::strerror(errno);
    const std::unique_ptr<const fs::path, void (*)(const fs::path*)> unmount(
        &drive, [](const fs::path* folder) { umount2(folder->c_str(), MNT_DETACH); });
    SignIn(drive / "cloud");
    const fs::path file = Cloud / (PlayerId + ".json");
    std::ofstream(file) << "{ damaged";
    if (mount(nullptr, drive.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        GTEST_SKIP() << "the disk cannot be made read-only: " << std::strerror(errno);

    const Run readOnly = Play();
    ExpectCleanRun(readOnly);
    EXPECT_EQ(StageIn(Read("preferences.json")), 12) << readOnly.Output;
    EXPECT_THAT(readOnly.Output, HasSubstr("The progress in the cloud is damaged; the device's copy serves in its "
                                           "place"));
    EXPECT_THAT(readOnly.Output, Not(HasSubstr("has been set aside")));
    EXPECT_THAT(readOnly.Output, Not(HasSubstr("filesystem error")));
    EXPECT_EQ(ReadText(file), "{ damaged");

    ASSERT_EQ(mount(nullptr, drive.c_str(), nullptr, MS_REMOUNT, nullptr), 0) << std::strerror(errno);
    const Run writable = Play();
    ExpectCleanRun(writable);
    EXPECT_EQ(ReadText(Cloud / (PlayerId + ".json.damaged-1")), "{ damaged") << writable.Output;
    EXPECT_EQ(StageIn(ReadText(file)), 12) << writable.Output;
}

/// What stands in the cloud's copy of the stage-12 game, which its reading cannot but leave out.
struct LossyCloud {
    const char* Name;
    const char* Place;
    const char* Shape;
    /// A value that the stage-12 game holds, and that the cloud's progress as read does not.
    const char* Held;
    /// Where the device's store loses something of its own, beside a whole spare, which serves as the device's copy.
    const char* StorePlace = nullptr;
    const char* StoreShape = nullptr;

    friend void PrintTo(const LossyCloud& shape, std::ostream* out) { *out << shape.Name; }
};

class LossyCloudTest : public SignedInTest, public ::testing::WithParamInterface<LossyCloud> {};

// At a start, a cloud copy whose reading leaves something out does not win over the device's whole copy: that one
// serves and reaches the cloud, and the cloud's is kept there under a key of its own, told once.
TEST_P(LossyCloudTest, GivesWayToTheDevicesWholeCopyAndIsKept) {
    using Json = nlohmann::ordered_json;
    SignIn("cloud");
    const Json whole = Json::parse(MidGame());
    Json lossy = whole;
    lossy[Json::json_pointer(GetParam().Place)] = Json::parse(GetParam().Shape);
    const fs::path file = Cloud / (PlayerId + ".json");
    std::ofstream(file) << StoreOf(lossy.dump());
    std::string lossyStore;
    if (GetParam().StorePlace) {
        Json store = whole;
        store[Json::json_pointer(GetParam().StorePlace)] = Json::parse(GetParam().StoreShape);
        lossyStore = StoreOf(store.dump());
        Write("preferences.json", lossyStore);
        Write("preferences.spare.json", StoreOf(MidGame()));
    }
    const Json::json_pointer held(GetParam().Held);
    const auto holdsWhole = [&](const std::string& store) {
        const Json values = Json::parse(store, nullptr, false);
        if (!values.is_object() || !values.contains("progress"))
            return false;
        const Json progress = Json::parse(values["progress"].get<std::string>(), nullptr, false);
        // Until the device's copy reaches it, the cloud's may have a list where the pointer looks for a member.
        try {
            return progress.is_object() && progress.value(held, Json()) == whole.at(held);
        } catch (const Json::exception&) {
            return false;
        }
    };

    const Run run = Play([&](const std::string&) { return HasSaved() && holdsWhole(ReadText(file)); });
    ExpectCleanRun(run);
    EXPECT_EQ(CountOf(run.Output, "The progress in the cloud will not serve"), 1) << run.Output;
    EXPECT_EQ(CountOf(run.Output, "set aside as 'progress.damaged-1'"), 1) << run.Output;
    EXPECT_EQ(Json::parse(ReadText(file)).value("progress.damaged-1", ""), lossy.dump()) << run.Output;
    EXPECT_TRUE(holdsWhole(Read("preferences.json"))) << run.Output;
    if (GetParam().StorePlace) {
        const Json::json_pointer stored(GetParam().StorePlace);
        const Json served = Json::parse(Json::parse(Read("preferences.json"))["progress"].get<std::string>());
        EXPECT_EQ(served.at(stored), whole.at(stored)) << "the spare serves\n" << run.Output;
        EXPECT_EQ(Read("preferences.json.damaged-1"), lossyStore) << run.Output;
        EXPECT_EQ(CountOf(run.Output, (Data / "preferences.json.damaged-1").string()), 1) << run.Output;
    }
}

INSTANTIATE_TEST_SUITE_P(GameItself, LossyCloudTest,
                         ::testing::Values(LossyCloud{"ABattleLevelThatIsAText", "/Battles/BattleLevel", R"("four")",
                                                      "/Battles/BattleLevel"},
                                           LossyCloud{"ChampionsAsAList", "/Champions", "[1,2]", "/Champions/_levels"},
                                           LossyCloud{"ABattleLevelThatIsATextBesideAStoreOfNegativeGoldAndAWholeSpare",
                                                      "/Battles/BattleLevel", R"("four")", "/Battles/BattleLevel",
                                                      "/Resources/_resources/Gold", "-5"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Where the cloud's whole copy serves over the device's, the device's copies are judged all the same, as at a start
// without the cloud: a whole store that a killed write left, of another game than the device's, as what a swap took
// out of the store, is kept once and told before the temporaries go; one of the device's own game goes untold.
TEST_F(SignedInTest, AWholeTemporaryOfAnotherGameIsKeptWhereTheCloudsCopyServes) {
    using Json = nlohmann::ordered_json;
    SignIn("cloud");
    const fs::path file = Cloud / (PlayerId + ".json");
    std::ofstream(file) << StoreOf(MidGame());
    const auto changed = [](const std::function<void(Json&)>& change) {
        Json progress = Json::parse(MidGame());
        change(progress);
        return StoreOf(progress.dump());
    };
    const std::string theirs = changed([](Json& progress) {
        progress["Player"]["RegistrationDate"] = "2026-06-01T00:00:00Z";
        progress["Battles"]["BattleLevel"] = 7;
    });
    Write(Temporary("theirs"), theirs);
    Write(Temporary("ours01"), changed([](Json& progress) { progress["Battles"]["BattleLevel"] = 13; }));

    const Run run = Play([&](const std::string&) { return HasSaved() && StageIn(ReadText(file)) == 12; });
    ExpectCleanRun(run);
    EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
    EXPECT_EQ(Read("preferences.json.damaged-1"), theirs) << run.Output;
    EXPECT_EQ(CountOf(run.Output, (Data / "preferences.json.damaged-1").string()), 1) << run.Output;
    EXPECT_EQ(CountOf(run.Output, "holds a whole store that no other copy may have"), 1) << run.Output;
    for (const std::string& name : Names())
        EXPECT_TRUE(name.find(".tmp-") == std::string::npos && name != "preferences.json.damaged-2") << name;
}

/// Where the player's file in the cloud leads: to a damaged file elsewhere, or round to itself.
class LinkedCloudFileTest : public SignedInTest, public ::testing::WithParamInterface<bool> {};

// The player's file in the cloud that is a link stays one, as every data file does: what its target held is kept as a
// plain copy and the target takes the save. A loop is kept as a loop, and leads to nothing that is written.
TEST_P(LinkedCloudFileTest, StaysALinkAndNothingKeptLeadsToTheSave) {
    const bool isLoop = GetParam();
    SignIn("cloud");
    const fs::path file = Cloud / (PlayerId + ".json");
    const fs::path target = Folder / "synced" / "values.json";
    if (isLoop) {
        fs::create_symlink(file.filename(), file);
    } else {
        fs::create_directories(target.parent_path());
        std::ofstream(target) << "{ damaged";
        fs::create_symlink(target, file);
    }

    const Run run = Play();
    ExpectCleanRun(run);
    EXPECT_EQ(StageIn(Read("preferences.json")), 12) << run.Output;
    const fs::path kept = Cloud / (PlayerId + ".json.damaged-1");
    std::error_code error;
    if (isLoop) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(StageIn(ReadText(file)), 12) << run.Output;
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(kept)));
        EXPECT_NE(fs::status(kept, error).type(), fs::file_type::regular) << "the kept loop leads to the save";
    } else {
        ASSERT_TRUE(fs::is_symlink(fs::symlink_status(file))) << run.Output;
        EXPECT_EQ(fs::read_symlink(file), target);
        EXPECT_EQ(StageIn(ReadText(target)), 12) << run.Output;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(kept)));
        EXPECT_EQ(ReadText(kept), "{ damaged");
    }
    EXPECT_FALSE(fs::exists(Cloud / (PlayerId + ".json.damaged-2"), error));
}

INSTANTIATE_TEST_SUITE_P(GameItself, LinkedCloudFileTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ALoop" : "ADamagedTarget"; });

// A damaged target that cannot be written, on a full disk here, meets the same damage at every try of the save: it is
// kept and told once in a run, and a later start that finds the same damage keeps no second copy of it.
TEST_F(SignedInTest, ADamagedTargetThatCannotBeWrittenIsKeptOnce) {
    if (const std::string why = MountSmallDisk(size_t{256} << 10); !why.empty())
        GTEST_SKIP() << why;
    SignIn(Folder / "cloud");
    const fs::path file = Cloud / (PlayerId + ".json");
    Write("synced/values.json", "{ damaged");
    fs::create_symlink(Data / "synced" / "values.json", file);
    FillDisk();

    const auto kept = [](const std::string& output) {
        return output.find("set aside as") != std::string::npos ||
               output.find("kept beside it already") != std::string::npos;
    };
    for (int start = 0; start < 2; ++start) {
        const Run run = Play(kept);
        ExpectCleanRun(run);
        // The start reads it once, and keeps or finds it kept once.
        EXPECT_EQ(CountOf(run.Output, "' is damaged"), 2) << run.Output;
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file))) << run.Output;
    }
    EXPECT_EQ(ReadText(Cloud / (PlayerId + ".json.damaged-1")), "{ damaged");
    EXPECT_FALSE(fs::exists(Cloud / (PlayerId + ".json.damaged-2")));
}

} // namespace
} // namespace tests
