/*
 * Sends taps, drags, wheel turns and typing through the input system and checks which object
 * reacts. PointerProbe writes what it receives to the log under its object's name, and TakeNotes
 * reads these lines back in order. The remaining tests look at a control's value or text after the
 * same kinds of input.
 */
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/TextField.h"
#include "engine/input/LetterKeys.h"
#include "support/ScreenTest.h"

namespace tests {
namespace {

using namespace engine;
using ::testing::ElementsAre;

class PointerProbe final : public Component,
                           public IPointerClickHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler {
public:
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override {
        Note("click");
        // The object goes away inside its own click handler, so the sender must cope with a target
        // that destroys itself during the call.
        if (_destroysItself)
            Object().Destroy();
    }

private:
    void Note(std::string_view what) const { Log::Info("{0} {1}", Object().Name(), what); }

    bool _destroysItself = false;

    FIELDS(_destroysItself)
};

REGISTER_COMPONENT(PointerProbe)

class PointerTest : public ScreenTest {
protected:
    // The center of the 1080 by 1920 screen, where parts without an anchor or position are
    // centered.
    static constexpr Vector2 Middle{540, 960};

    // Clears the log after copying it, so the next expectation sees just what came later. Any
    // other message at Info level would show up among the notes.
    std::vector<std::string> TakeNotes() {
        auto notes = Logs.Messages(LogLevel::Info);
        Logs.Clear();
        return notes;
    }
};

TEST_F(PointerTest, ATapGoesToWhatIsOnTopAndMayDestroyIt) {
    Show(R"(<Canvas><Canvas overrideSorting="true" sortingOrder="1">
          <PointerProbe name="High" destroysItself="true"><Image color="#f00"/></PointerProbe></Canvas>
        <PointerProbe name="Low"/>
        <CanvasGroup blocksRaycasts="false"><PointerProbe name="Ghost"/></CanvasGroup>
        <Clip size="10" pos="300 0"><PointerProbe name="Clipped" size="2000"/></Clip></Canvas>)");
    // The refused tap must send no events, since the notes below begin with those of the first
    // TapAt.
    EXPECT_FAILS_WITH(ThePlayer.Tap("Low"), "is covered by");
    // High is on top through its sorting order and destroys itself, so the second tap reaches Low.
    // Ghost and Clipped come later in the tree than Low and would take it, but one lets rays
    // through and the other is cut to a 10 wide area 300 to the right.
    ThePlayer.TapAt(Middle);
    ThePlayer.TapAt(Middle);
    EXPECT_THAT(TakeNotes(), ElementsAre("High down", "High up", "High click", "Low down", "Low up", "Low click"));
}

TEST_F(PointerTest, ADragCancelsTheTapAndTheListComesToRestInsideItsEnds) {
    const SceneObject& root = Show(R"(<Canvas><ScrollView size="400"><Column fitHeight="true">
        <PointerProbe name="First" height="900"/><PointerProbe name="Last" height="100"/></Column></ScrollView></Canvas>)");
    auto& view = *root.GetComponentInChildren<ScrollView>();
    ThePlayer.DragFrom(Middle, {0, 500});
    EXPECT_THAT(TakeNotes(), ElementsAre("First down", "First up"));
    RunUntil([&] { return !view.IsMoving(); }, 3);
    // The content is 900 + 100 = 1000 high and the view 400, so the end is at 600. The drag covers
    // 500 and the movement left after it does the rest, without coming to rest past the end.
    EXPECT_EQ(view.Offset(), 600);

    Input::Post({.What = InputEvent::Kind::Wheel, .Position = Middle, .Wheel = 50});
    RunFrames();
    EXPECT_EQ(view.NormalizedPosition(), 1);
    ThePlayer.Tap("Last");
    EXPECT_THAT(TakeNotes(), ElementsAre("Last down", "Last up", "Last click"));
}

TEST_F(PointerTest, ATouchShorterThanAFrameStillBeginsEndsAndClicks) {
    Show(R"(<Canvas><PointerProbe name="Button"/></Canvas>)");
    // Both events are waiting before a frame runs. They have to be spread over two frames, or code
    // that looks at touches once a frame would miss the beginning.
    Input::Post({InputEvent::Kind::PointerDown, Middle, 7});
    Input::Post({InputEvent::Kind::PointerUp, Middle, 7});
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        RunFrames();
        EXPECT_EQ(Input::Touches().at(0).Phase, phase);
        EXPECT_EQ(Input::WasMousePressed(), phase == TouchPhase::Began);
    }
    EXPECT_THAT(TakeNotes(), ElementsAre("Button down", "Button up", "Button click"));
}

TEST_F(PointerTest, AWorldCanvasIsTappedWhereTheCameraShowsIt) {
    const SceneObject& root = Show(R"(<Object><Camera position="0 20 -20" rotation="45 0 0"/>
        <Canvas worldSpace="true" position="3 0 5" rotation="0 90 0" size="100" scale="0.01"><PointerProbe name="Sign"/></Canvas></Object>)");
    // From (0, 20, -20), tilted down by 45 degrees, the camera looks straight at the origin. The
    // sign is 100 * 0.01 = 1 unit wide and stands away from there, so this tap hits nothing.
    ThePlayer.TapAt(Middle);
    EXPECT_THAT(TakeNotes(), ElementsAre());
    ThePlayer.TapAt(Vector2(root.GetComponentInChildren<Camera>()->WorldToScreenPoint({3.4f, 0, 5})));
    EXPECT_THAT(TakeNotes(), ElementsAre("Sign down", "Sign up", "Sign click"));
}

TEST_F(PointerTest, ASliderFollowsThePointerOnlyWhileInteractable) {
    const SceneObject& root = Show(R"(<Canvas><Slider size="400 50" maxValue="8" wholeNumbers="true"/></Canvas>)");
    auto& slider = *root.GetComponentInChildren<Slider>();
    // The middle is 200 along the slider's 400, so the drag ends at 310. That is 310 / 400 * 8 =
    // 6.2, rounded to 6.
    ThePlayer.DragFrom(Middle, {110, 0});
    EXPECT_EQ(slider.Value(), 6);
    slider.SetInteractable(false);
    ThePlayer.TapAt(Middle);
    EXPECT_EQ(slider.Value(), 6);
}

TEST_F(PointerTest, ATextFieldTakesTypingOnlyWhileFocused) {
    const SceneObject& root =
        Show(R"(<Canvas><TextField size="400 80" value="old"><Label bind="_label"/></TextField></Canvas>)");
    auto& field = *root.GetComponentInChildren<TextField>();
    ThePlayer.Tap("TextField");
    // A key press alone adds no letter; text arrives through Type.
    ThePlayer.Press(LetterKey('C'));
    ThePlayer.Type("caf");
    ThePlayer.Type("é");
    EXPECT_TRUE(ThePlayer.Sees("café"));
    // The é takes two bytes in UTF-8, and one Backspace must remove both.
    ThePlayer.Press(Key::Backspace);
    ThePlayer.TapAt({10, 10});
    ThePlayer.Type("x");
    EXPECT_EQ(field.Text(), "caf");
}

TEST_F(PointerTest, AnOpenDropdownChoosesAnOptionOrSwallowsATapElsewhere) {
    const SceneObject& root = Show(R"(<Canvas><Dropdown size="400 80"><Label bind="_caption"/>
          <Column bind="_list" anchor="stretch-bottom" pivot="0.5 1" fitHeight="true"><Label bind="_item" height="80" raycastTarget="true"/></Column>
        </Dropdown><PointerProbe name="Below" anchor="stretch-bottom" height="900"/></Canvas>)");
    auto& dropdown = *root.GetComponentInChildren<Dropdown>();
    dropdown.SetOptions({{"Gold"}, {"Gem"}, {"Scroll"}});
    ThePlayer.Tap("Dropdown");
    // The open list hangs below the dropdown and over Below, so this tap also shows that the
    // option gets it and not the probe behind.
    ThePlayer.Tap("Scroll");
    ThePlayer.Tap("Dropdown");
    // This point lies on Below. The tap closes the list, keeps the choice and goes no further.
    ThePlayer.TapAt({10, 10});
    EXPECT_EQ(dropdown.Caption(), "Scroll");
    EXPECT_FALSE(ThePlayer.Sees("Gem"));
    EXPECT_THAT(TakeNotes(), ElementsAre());
}

} // namespace
} // namespace tests
