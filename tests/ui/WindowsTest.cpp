/*
 * Tests the window stack, the input blocker and two dialogs against live scene objects. The
 * fixture mounts a minimal dialog for three recording windows and loads them while it is being
 * constructed, so a test starts with all three loaded and none shown by it yet. The tests then
 * drive show and hide tasks, by awaiting them or by running frames and seconds, and check stacking
 * order, recorded focus calls and whether input gets through.
 */
#include "UiTest.h"
#include "framework/di/DiWrapper.h"
#include "ui/dialogs/RemoveProgressWindow.h"
#include "ui/windows/MvpTemplate.h"

namespace tests {
namespace {

using namespace engine;
using ::testing::ElementsAre;

// Keeps the callbacks in the order they arrive, so a test can check both which came and in what
// sequence.
class RecordingWindow : public ui::BaseWindow {
public:
    void OnFocusing() override { Calls.emplace_back("Focusing"); }
    void OnFocused() override { Calls.emplace_back("Focused"); }
    void OnHidden() override { Calls.emplace_back("Hidden"); }

    std::vector<std::string> Calls;
};

// Separate types are needed because Load takes the mounted path and the view name from the type's
// name.
class FirstWindow final : public RecordingWindow {};
class SecondWindow final : public RecordingWindow {};
class ThirdWindow final : public RecordingWindow {};
REGISTER_COMPONENT(FirstWindow)
REGISTER_COMPONENT(SecondWindow)
REGISTER_COMPONENT(ThirdWindow)

class WindowsTest : public UiTest {
protected:
    template <class T>
    T& Load() {
        Resources::MountText("Windows/" + TypeName<T>() + ".xml",
                             fmt::format(R"(<Dialog view="{0}"/>)", TypeName<T>()));
        return Windows.LoadWindow<T>();
    }

    bool IsInputFree() const { return Input.IsInputActionAllowedFor(Root.Object()); }

    // These loads run in declaration order once the UiTest base is built, before any test body.
    FirstWindow& First = Load<FirstWindow>();
    SecondWindow& Second = Load<SecondWindow>();
    ThirdWindow& Third = Load<ThirdWindow>();
};

TEST_F(WindowsTest, StacksWindowsAndRenumbersAfterHidingTheOthers) {
    Await(First.Show());
    Await(Second.Show());
    Await(Third.Show(false, true));
    // Third, shown last with (false, true), lands beneath Second: orders rise in tens, and Second
    // stays on top at 20.
    EXPECT_THAT((std::vector{First.Order(), Third.Order(), Second.Order()}), ElementsAre(0, 10, 20));
    EXPECT_TRUE(Second.IsTopWindow());

    // Passing true hides the other windows, so Third is renumbered from 10 to 0.
    Await(Third.Show(true));
    EXPECT_EQ(Third.Order(), 0);
    EXPECT_FALSE(First.IsShown() || Second.Object().IsActiveSelf());
}

TEST_F(WindowsTest, OnlyHidingTheTopWindowAnnouncesTheFocusInAdvance) {
    Await(WhenAll(First.Show(), Second.Show()));
    Await(Third.Show());
    // First lies beneath Third here. Showing records no calls, so Third's single "Focused" comes
    // from this hiding.
    Await(First.Hide(true));
    EXPECT_THAT(Third.Calls, ElementsAre("Focused"));
    Await(Third.Hide());
    EXPECT_THAT(Second.Calls, ElementsAre("Focusing", "Focused"));
    EXPECT_THAT(First.Calls, ElementsAre("Hidden"));
}

TEST_F(WindowsTest, AWindowShownWhileItHidesStaysVisibleAndBlocksInputUntilItIsOpen) {
    // With scaled time stopped, the awaits below can finish only if showing and hiding do not
    // depend on it.
    Time::SetTimeScale(0);
    Await(First.Show());
    const Task<> hiding = First.Hide();
    RunFrames(2);
    Task<> showing = First.Show();
    RunFrames(3);
    // Showing again ends the interrupted hide task, so its awaiter is not left waiting, while the
    // new show still blocks input.
    EXPECT_TRUE(hiding.IsDone());
    EXPECT_FALSE(IsInputFree());
    Await(std::move(showing));
    EXPECT_TRUE(First.Object().IsActiveSelf() && IsInputFree());
    EXPECT_EQ(First.Object().RequireComponent<CanvasGroup>().Alpha(), 1);
    // No "Hidden" was recorded, so the hide was abandoned and not carried through.
    EXPECT_TRUE(First.Calls.empty());
}

TEST_F(WindowsTest, NeitherADroppedTaskNorAnUnloadedWindowLeavesAnythingBehind) {
    std::ignore = First.Show();
    std::ignore = Second.Show();
    // Second is unloaded while its show is still under way, so any input block of that show has to
    // go with it.
    Windows.TryUnloadWindow(Second);
    RunSeconds(1);
    EXPECT_EQ(Windows.GetTopWindowName(), "FirstWindow");
    EXPECT_TRUE(IsInputFree());
}

TEST_F(WindowsTest, OnlyASafeBlockerLiftsItself) {
    Blocker.AddBlockerSafe("Forgotten");
    // Setting the calendar either way changes nothing.
    Progress.Clock.IncreaseUtcNowOffset(TimeSpan::FromHours(1));
    // Input is blocked at 4.9 seconds and free at 4.9 + 0.5 = 5.4, so the timeout falls between
    // the two.
    RunSeconds(4.9f);
    EXPECT_FALSE(IsInputFree());
    Progress.Clock.IncreaseUtcNowOffset(TimeSpan::FromHours(-2));
    RunSeconds(0.5f);
    EXPECT_TRUE(IsInputFree());
    EXPECT_TRUE(Logs.Contains("[InputBlocker] Unblock 'Forgotten' by timeout"));
    // A plain blocker outlasts that timeout: it still holds after 6 seconds.
    Blocker.AddBlocker("Held");
    RunSeconds(6);
    EXPECT_FALSE(IsInputFree());
}

TEST_F(WindowsTest, RemovingTheProgressTakesThreeTapsAndIgnoresThoseDuringTheAnimation) {
    ui::RemoveProgressWindowWindowPresenter presenter;
    // A second request takes the place of the first, whose task then completes with false.
    Task<bool> replaced = presenter.RequireDelete();
    Task<bool> answer = presenter.RequireDelete();
    EXPECT_FALSE(replaced.Result());
    RunFrames();
    // This tap lands during the opening animation and does not count. The next two do, which
    // leaves one confirmation to go.
    TapNow("ActionButton");
    ThePlayer.Tap("ActionButton");
    ThePlayer.Tap("ActionButton");
    EXPECT_TRUE(ThePlayer.Sees("confirm: 1"));
    ThePlayer.Tap("ActionButton");
    EXPECT_TRUE(answer.Result());

    answer = presenter.RequireDelete();
    ThePlayer.Tap("CloseButton");
    EXPECT_FALSE(answer.Result());
    presenter.Dispose();
    EXPECT_EQ(Root.Object().Find("RemoveProgressWindow"), nullptr);
}

TEST_F(WindowsTest, ThePatternForNewWindowsOpensClosesAndUnloads) {
    auto& resolver = framework::DiWrapper::Resolver();
    ui::MvpTemplate_ModuleInitializer module;
    module.Initialize();
    resolver.Container().AddContainer(module.Container());

    resolver.Get<ui::IMvpTemplate_WindowService>().Show();
    // The reference turns false once the window is destroyed, which the last check relies on.
    const Ref<ui::BaseWindow> window = resolver.Get<ui::MvpTemplate_Presenter>().Window();
    ThePlayer.Wait(1);
    EXPECT_TRUE(window->IsShown());
    ThePlayer.Tap("CloseButton");
    ThePlayer.Wait(1);
    EXPECT_FALSE(window->IsShown());

    resolver.Dispose(*module.Container());
    EXPECT_FALSE(window);
}

} // namespace
} // namespace tests
