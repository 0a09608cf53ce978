/*
 * Drives the debug tools as a player would, by taps and typed text, and reads the outcome from
 * progress, windows or files. The menu tests call Open, or OpenInDebug when the tools should be
 * there; the exporter test loads a small scene of its own instead.
 */
#include "MenuTest.h"
#include "app/cheats/ICheatsWindowService.h"
#include "battle/frame/tables/LevelsConfig.h"
#include "data/debug/TransparentFrameExporter.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "framework/time/ITimeService.h"

namespace tests {
namespace {

using namespace engine;
using data::ResourceType;

class DebugToolsTest : public MenuTest {
protected:
    struct Console final : ILogConsole {
        void ShowLogWindow() override { ++Shown; }
        std::string GetAllLogs() const override { return {}; }
        int Shown = 0;
    };

    void OpenInDebug() {
        // The flag has to be set before Relaunch, so that the new run starts with it.
        Options.IsDebug = true;
        Relaunch();
        Open();
    }

    void Enter(const std::string& field, const std::string& text, const std::string& button) {
        ThePlayer.Tap(field);
        ThePlayer.Type(text);
        ThePlayer.Tap(button);
    }

    /// How often the log opens for taps on these quarters; a dash is a long pause.
    int LogsShownBy(std::string_view corners) {
        const auto console = std::make_shared<Console>();
        Platform::Install<ILogConsole>(console);
        for (const char corner : corners) {
            // 1 and 7 tap left of the centre, 3 and 9 right of it; 1 and 3 add 40 to y, 7 and 9
            // subtract it. So 9 lands at the centre plus (20, -40).
            const Vector2 side(corner == '1' || corner == '7' ? -1 : 1, corner < '7' ? 1 : -1);
            if (corner == '-')
                ThePlayer.Wait(2.1f);
            else
                ThePlayer.TapAt(Screen::Size() / 2.0f + side * Vector2(20, 40));
        }
        return console->Shown;
    }
};

TEST_F(DebugToolsTest, NothingWorksOutsideADebugRun) {
    Open();
    EXPECT_FALSE(Shows("CheatsButton"));
    Get<app::ICheatsWindowService>().Show();
    EXPECT_EQ(playtest::TopWindowName(), "MainWindow");
    EXPECT_EQ(LogsShownBy("79931719"), 0);
}

TEST_F(DebugToolsTest, TheLogOpensForItsWholeSequenceOnly) {
    OpenInDebug();
    // A leading dash parts a row from the taps of the row before. Row two pauses before its last
    // tap and fails, row three recovers from the false start 797, and row four has one 9 too many.
    for (const auto& [taps, shown] :
         {std::pair{"79931719", 1}, {"-7993171-9", 0}, {"-79779931719", 1}, {"-799931719", 0}})
        EXPECT_EQ(LogsShownBy(taps), shown) << taps;
}

TEST_F(DebugToolsTest, CheatsRefuseWhatWouldBreakTheGame) {
    OpenInDebug();
    Tap("CheatsButton");
    // The order of the rows matters: a lone minus is no number and must leave the 7 of the row
    // before. 9999 ends at the table's last key, -4 at 1.
    for (const auto& [typed, level] :
         {std::pair{"9999", Get<battle::LevelsConfig>().GetLastKey()}, {"-4", 1}, {"7", 7}, {"-", 7}}) {
        Enter("BattleLevelInputField", typed, "SetBattleLevelButton");
        EXPECT_EQ(Progress().Battles.BattleLevel, level) << typed;
    }

    // Ten times 300,000,000 would pass the 2,147,483,647 that a 32-bit int can hold, so that
    // amount must stay unchanged.
    for (const auto& [before, after] : {std::pair{0, 9}, {10, 100}, {300'000'000, 300'000'000}}) {
        SetAmount(ResourceType::Gold, before);
        ThePlayer.Tap("CommonPage/AddButton");
        EXPECT_EQ(Amount(ResourceType::Gold), after);
    }

    for (const char* refused : {"abc", "inf", "nan", "1e300", "-900000"}) {
        Enter("OffsetInputField", refused, "AddDaysButton");
        EXPECT_EQ(Get<framework::ITimeService_Debug>().UtcNowOffset(), TimeSpan()) << refused;
    }
    // Comes after the refused inputs, because their check needs the offset still at zero.
    Enter("OffsetInputField", "1.5", "AddHoursButton");
    EXPECT_TRUE(ThePlayer.Sees("Offset: 1h 30m"));

    Tap("ChampionsTab");
    Enter("IdInputField", "999", "ApplyButton");
    EXPECT_FALSE(Progress().Champions.Has(999));
}

TEST_F(DebugToolsTest, ClearingTheProgressIsNotUndoneOnTheWayOut) {
    OpenInDebug();
    Tap("CheatsButton");
    ThePlayer.Tap("ClearProgressButton");
    EXPECT_TRUE(Engine::Current().IsQuitRequested());
    Relaunch();
    // Text found here would mean that the way out had saved the old progress again.
    EXPECT_EQ(StoredProgress(), "");
}

TEST_F(DebugToolsTest, TheExporterSavesFramesUntilTheAnimationHasPlayed) {
    Screen::SetSize({54, 96});
    Resources::MountText("Animations/Short.json",
                         R"({"default": "Go", "states": [{"name": "Go", "tracks": [{"keys": [[0, 0], [0.05, 1]]}]}]})");
    Resources::MountText("Scenes/Studio.xml", fmt::format(R"(<Object><TransparentFrameExporter folderName="{0}">
        <Camera bind="_renderCamera"/><Animator bind="_characterAnimator" controller="Short"/>
        </TransparentFrameExporter></Object>)",
                                                          (Folder / "frames").string()));
    Resources::LoadScene("Studio");
    // The clip's last key is at 0.05 s, so recording must end within these ten frames: picture 2
    // is there, picture 4 must not be.
    ThePlayer.RunFrames(10);
    EXPECT_FALSE(Scene::FindFirst<data::TransparentFrameExporter>()->IsRecording());
    EXPECT_TRUE(std::filesystem::exists(Folder / "frames/frame_0002.png"));
    EXPECT_FALSE(std::filesystem::exists(Folder / "frames/frame_0004.png"));
}

} // namespace
} // namespace tests
