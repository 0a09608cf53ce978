/*
 * Shows small canvases and compares where their parts end up on the screen, and what their labels
 * say, with values worked out by hand. The fixture's helpers find a part by name and look at its
 * world rectangle or its Label. Where a test changes a text and then measures the layout, it runs
 * frames in between.
 */
#include "engine/canvas/Label.h"
#include "engine/render/Screen.h"
#include "support/ScreenTest.h"

namespace tests {
namespace {

using namespace engine;

class LayoutTest : public ScreenTest {
protected:
    // The name must exist under the root, since the result is used without a check. The distances
    // of both corners are added before they are held against the tolerance.
    static void ExpectAt(const SceneObject& root, std::string_view name, Rect expected) {
        const Rect actual = root.FindDescendant(name)->WorldRect();
        EXPECT_LT(glm::distance(actual.Min, expected.Min) + glm::distance(actual.Max, expected.Max), 0.1f)
            << fmt::format("{} is at {} {} to {} {}", name, actual.Min.x, actual.Min.y, actual.Max.x, actual.Max.y);
    }

    static Label& LabelOf(const SceneObject& root, std::string_view name) {
        return root.FindDescendant(name)->RequireComponent<Label>();
    }
};

TEST_F(LayoutTest, TheOutermostCanvasCoversAnyScreenAtTheDesignWidth) {
    const SceneObject& root = Show(R"(<Canvas><Canvas name="Inner" anchor="top" size="100"/></Canvas>)");
    // The design width is 1080, so a screen 540 wide gives a scale of 0.5 and a height of 1170 /
    // 0.5 = 2340. The inner canvas keeps its size of 100, which is 50 pixels here, centered on x =
    // 270.
    Screen::SetSize({540, 1170});
    EXPECT_EQ(root.Size(), Vector2(1080, 2340));
    ExpectAt(root, "Inner", {{245, 1120}, {295, 1170}});
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndSkipsHiddenChildren) {
    const SceneObject& root = Show(R"(<Canvas><Row anchor="bottom-left" size="500 100" padding="10" gap="20">
        <Rect name="Fixed" size="40"/><Rect name="Hidden" size="40" active="false"/>
        <Rect name="One"/><Rect name="Three"><Add type="LayoutItem" flex="3"/></Rect></Row></Canvas>)");
    // Padding leaves 480 of the 500, two gaps take 40 and Fixed takes 40. The remaining 400 is
    // shared 1 to 3, giving One 100 and Three 300. The hidden child gets neither room nor a gap.
    // Fixed keeps its height and is centered; the others fill the row's inner height of 80.
    ExpectAt(root, "Fixed", {{10, 30}, {50, 70}});
    ExpectAt(root, "One", {{70, 10}, {170, 90}});
    ExpectAt(root, "Three", {{190, 10}, {490, 90}});
}

TEST_F(LayoutTest, AFittingColumnGrowsWithWrappedTextAndNestedGridsInOneFrame) {
    const SceneObject& root = Show(R"(<Canvas><Column name="Column" anchor="bottom-left" width="320" fitHeight="true">
        <Label name="Text" text="Short" fontSize="40"/>
        <Grid cell="100" gap="10"><Rect/><Rect/><Rect/><Rect name="Last"/></Grid></Column></Canvas>)");
    // Three cells and two gaps fill the width of 320, so Last stands alone in the second row,
    // centered at (320 - 100) / 2 = 110. The grid is 210 high and one line of text 46, together
    // 256; a second line makes it 302.
    ExpectAt(root, "Column", {{0, 0}, {320, 256}});
    ExpectAt(root, "Last", {{110, 0}, {210, 100}});

    LabelOf(root, "Text").SetText("Long enough for a second line");
    RunFrames();
    ExpectAt(root, "Column", {{0, 0}, {320, 302}});
}

TEST_F(LayoutTest, LabelsShrinkToFitAndReadOnlyKnownTags) {
    const SceneObject& root = Show(R"(<Canvas><Label name="Shrinks" size="200 50" text="Unbreakableword"/>
        <Label name="Rigid" size="200 50" text="Unbreakableword" shrink="false"/></Canvas>)");
    EXPECT_FALSE(LabelOf(root, "Shrinks").Overflows());
    EXPECT_TRUE(LabelOf(root, "Rigid").Overflows());

    Label& label = LabelOf(root, "Shrinks");
    // Known tags vanish, even a closing one that was never opened, while unknown or incomplete
    // ones stay as text. The last case is a UTF-8 sequence cut short, which must come through
    // unchanged.
    for (const auto& [text, plain] : {std::pair{"<color=red>1</color>/2", "1/2"},
                                      {"a < b <c> </color>", "a < b <c> "},
                                      {"<color=>x<size=", "<color=>x<size="},
                                      {"\xE2\x82", "\xE2\x82"}}) {
        label.SetText(text);
        EXPECT_EQ(label.PlainText(), plain);
    }
}

TEST_F(LayoutTest, ALinkIsFoundOnlyUnderItsOwnWords) {
    const SceneObject& root =
        Show(R"(<Canvas><Label name="Text" anchor="bottom-left" size="900 100" align="Left"/></Canvas>)");
    Label& label = LabelOf(root, "Text");
    label.SetText("<link=\"policy\">Policy</link> and other words");
    // The text starts at the left edge, so x = 30 falls on the linked word and x = 250 on the
    // words after it.
    EXPECT_EQ(label.LinkAt({30, 50}), "policy");
    EXPECT_EQ(label.LinkAt({250, 50}), std::nullopt);
}

} // namespace
} // namespace tests
