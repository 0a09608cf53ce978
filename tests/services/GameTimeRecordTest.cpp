#include "framework/time/ITimeService.h"
#include "host/services/Files.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

namespace tests {
namespace {

using namespace engine;
using ::testing::Contains;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

class GameTimeRecordTest : public GameTest {
protected:
    fs::path RecordFile() const { return Folder / "device/clock.json"; }
    static DateTime GameNow() { return Get<framework::ITimeService>().UtcNow(); }
};

TEST_F(GameTimeRecordTest, WhateverStandsInPlaceOfTheRecordTheGameStartsAndItsTimeHolds) {
    Boot();
    ASSERT_TRUE(fs::is_regular_file(RecordFile()));

    struct Odd {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const fs::path gone = Folder / "gone/clock.json";
    for (const auto& [what, make] :
         {Odd{"damaged", [](const fs::path& file) { host::WriteFileAtomically(file, R"({"_latestSeen":)"); }},
          Odd{"a folder", [](const fs::path& file) { fs::create_directory(file); }},
          Odd{"a pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0); }},
          Odd{"a link into a folder that is gone", [&](const fs::path& file) { fs::create_symlink(gone, file); }},
          Odd{"a loop of links", [](const fs::path& file) { fs::create_symlink(file, file); }}}) {
        SCOPED_TRACE(what);
        // Set forward on this boot, the device clock pays nothing, with a record or without one.
        const DateTime before = GameNow();
        SkipHours(50);
        Relaunch();
        fs::remove_all(RecordFile());
        make(RecordFile());
        Logs.Clear();
        Boot();
        EXPECT_LT(GameNow() - before, TimeSpan::FromMinutes(1));
        // Told as it is read, or as the first save cannot write it.
        EXPECT_TRUE(ThePlayer.TryWaitUntil(
            [&] { return ::testing::Value(Logs.Messages(LogLevel::Warning), Contains(HasSubstr("[GameTime]"))); }, 5));
        SkipHours(-50);
    }
}

TEST_F(GameTimeRecordTest, ARecordThatSpeaksOfAnotherBootLetsNoDeviceClockInWhileTheProgressKnowsThisOne) {
    Boot();
    const std::string earlierBoot = ReadFile("device/clock.json");
    Reboot();

    // What may stand in the record's place while the progress on the device was kept on this boot: a record put back
    // from an earlier boot, as a backup or a sync tool would, one whose boot was altered, and one whose boot clock
    // reads beyond this boot's. None of them lets the device clock, set forward on this boot, pay.
    struct Odd {
        const char* what;
        std::function<std::string(const std::string&)> make;
    };
    const auto altered = [](const char* member, const Json& value) {
        return [=](const std::string& record) {
            Json read = json::Parse(record);
            read[member] = value;
            return json::Dump(read);
        };
    };
    for (const auto& [what, make] :
         {Odd{"put back from an earlier boot", [&](const std::string&) { return earlierBoot; }},
          Odd{"of another boot", altered("_bootId", "another boot")}, Odd{"without a boot", altered("_bootId", "")},
          Odd{"with a boot clock beyond this boot's", altered("_bootClock", TimeSpan::FromHours(10000).Ticks)}}) {
        SCOPED_TRACE(what);
        // Each time further ahead, so that a case that pays is not hidden by the one before.
        const DateTime before = GameNow();
        SkipHours(100);
        Relaunch();
        const std::string record = ReadFile("device/clock.json");
        WriteFile("device/clock.json", make(record));
        Boot();
        EXPECT_LT(GameNow() - before, TimeSpan::FromMinutes(1));
    }
}

} // namespace
} // namespace tests
