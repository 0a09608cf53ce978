#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"
#include "support/GameTest.h"

#include <ctime>

namespace tests {
namespace {

using namespace engine;
using namespace services;

double ProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// A player whose files have grown: a bestiary of many kinds of enemy, squad slots that hold champions of another
/// version of the tables, a preference store that other programs have filled with keys, and a remote configuration of
/// many values.
class LargeSaveTest : public GameTest {
protected:
    static constexpr int UnknownChampion = 1'000'000;

    void Grow(int size) {
        std::string enemies;
        std::string slots;
        std::string levels;
        IPreferences::Changes changes;
        std::string remote;
        for (int entry = 1; entry <= size; ++entry) {
            const char* comma = entry > 1 ? "," : "";
            enemies += fmt::format(R"({0}"{1}":{{"DefeatsCount":{1},"InfoClaimCount":0}})", comma, entry);
            slots += fmt::format(R"({0}"{1}":{2})", comma, entry, UnknownChampion + entry);
            levels += fmt::format(R"({0}"{1}":1)", comma, UnknownChampion + entry);
            changes.emplace(fmt::format("other.program.{0}", entry), "a value");
            remote += fmt::format(R"({0}"other_value_{1}":"{1}")", comma, entry);
        }
        changes.emplace("progress", fmt::format(R"({{"Battles":{{"_defeatedEnemies":{{{0}}}}},
            "Champions":{{"_championsInSlots":{{{1}}},"_levels":{{{2}}}}}}})",
                                                enemies, slots, levels));
        // Written at once, as they are once the game has loaded a progress.
        Platform::Get<IPreferences>().AllowWrites();
        ASSERT_TRUE(Platform::Get<IPreferences>().Apply(changes));
        WriteFile("device/remote-config.json", "{" + remote + "}");
    }

    /// The processor time from a start to the menu, with one save there.
    double SecondsToLoadAndSave(int size) {
        Relaunch();
        Grow(size);
        const double start = ProcessorSeconds();
        Relaunch();
        Boot();
        EXPECT_EQ(Progress().Battles.DefeatedEnemies().size(), size);
        EXPECT_FALSE(Progress().Champions.IsUnitInAnySlot(UnknownChampion + size));
        Get<ISaveLoadService>().SaveProgress(SaveReason::Util_Cheated, "");
        ThePlayer.RunFrames(2);
        return ProcessorSeconds() - start;
    }
};

// Reading each of these files used to take the square of its size, and so did writing the progress.
TEST_F(LargeSaveTest, LoadingAndSavingTakeTimeInProportionToTheSize) {
    constexpr int Size = 10'000;
    const double alone = SecondsToLoadAndSave(0);
    const double grown = SecondsToLoadAndSave(Size);
    const double grownFourTimes = SecondsToLoadAndSave(4 * Size);
    // Four times the size takes about four times as long, and sixteen times as long when the cost is the square.
    EXPECT_LT(grownFourTimes - alone, 8 * (grown - alone) + 1)
        << fmt::format("{0:.2f} s alone, {1:.2f} s with {2} entries, {3:.2f} s with {4}", alone, grown, Size,
                       grownFourTimes, 4 * Size);
}

} // namespace
} // namespace tests
