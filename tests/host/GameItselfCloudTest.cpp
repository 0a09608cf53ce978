#include "support/GameItself.h"

#include "host/services/Crypto.h"
#include "support/Process.h"

#include <gmock/gmock.h>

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

    const std::string PlayerId = host::crypto::Digest("player");
    fs::path Cloud;
};

/// The folder that goes away: the cloud folder itself, or the drive that holds it.
class MissingCloudTest : public SignedInTest, public ::testing::WithParamInterface<const char*> {};

// A player who holds a token has had the cloud folder, so one that is missing is a cloud that cannot be reached, not an
// empty one: the start stops at the pop-up of a failed sign-in, which unseen ends it, failed; it is told once, and the
// sign-in stays. The first start that finds the folder again signs in and brings the cloud up to date.
TEST_P(MissingCloudTest, KeepsTheSignInAndSyncsOnceTheFolderIsBack) {
    SignIn("drive/cloud");
    const fs::path gone = Data / GetParam();
    const fs::path away = Folder / "away";
    fs::rename(gone, away);

    const Run missing = PlayAStartThatStops();
    ExpectStoppedStart(missing, 1);
    EXPECT_THAT(missing.Output, HasSubstr("[AuthService] 503, The cloud folder '" + Cloud.string() +
                                          "' cannot be reached: it is not there"));
    EXPECT_EQ(CountOf(missing.Output, "cannot be reached"), 1) << missing.Output;
    EXPECT_THAT(missing.Output, Not(HasSubstr("credentials are not valid")));
    EXPECT_TRUE(fs::is_regular_file(Data / "session.json")) << missing.Output;
    EXPECT_FALSE(fs::exists(gone)) << "a cloud folder is made only at a sign-in";

    fs::rename(away, gone);
    const Run back = Play();
    ExpectCleanRun(back);
    EXPECT_TRUE(back.IsAwaitedSeen) << back.Output;
    EXPECT_THAT(back.Output, Not(HasSubstr("[AuthService] ")));
    EXPECT_TRUE(fs::is_regular_file(Data / "session.json")) << back.Output;
    EXPECT_EQ(StageIn(Read("preferences.json")), 12) << back.Output;
    EXPECT_EQ(StageIn(ReadText(Cloud / (PlayerId + ".json"))), 12) << back.Output;
}

INSTANTIATE_TEST_SUITE_P(GameItself, MissingCloudTest, ::testing::Values("drive/cloud", "drive"),
                         [](const auto& info) { return std::string(info.param) == "drive" ? "Drive" : "Folder"; });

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
