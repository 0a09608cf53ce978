#include "framework/time/ITimeService.h"
#include "host/services/Files.h"
#include "support/GameTest.h"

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

} // namespace
} // namespace tests
