/*
 * Shows a dialog built from themed tags on a phone-sized screen, and checks it both as a picture
 * and as something to tap. Colours are read from a screenshot beside the OK button, then the list
 * is dragged and its last row tapped.
 */
#include "engine/canvas/ScrollView.h"
#include "engine/render/Screen.h"
#include "support/ScreenTest.h"
#include "ui/buttons/ButtonDefault.h"

namespace tests {
namespace {

using namespace engine;
using ThemedDialogTest = ScreenTest;

TEST_F(ThemedDialogTest, IsDrawnAndItsButtonsAreTappedEvenAtTheEndOfItsList) {
    Screen::SetSize({540, 1170});
    std::string rows;
    for (int row = 1; row <= 12; ++row)
        rows += fmt::format(R"(<Button name="Quest{0}" label="Quest {0}"/>)", row);
    SceneObject& dialog = Show(fmt::format(
        R"(<Dialog title="Quests"><Inset height="500"><List>{0}</List></Inset><Button name="Done" label="OK"/></Dialog>)",
        rows));
    std::vector<std::string> clicks;
    for (auto* button : dialog.GetComponentsInChildren<ui::ButtonDefault>(true))
        button->SetClickAction([&clicks, button] { clicks.push_back(button->Object().Name()); });
    dialog.SetActive(true);
    RunSeconds(1);

    const Bitmap picture = Screenshot();
    const Rect done = dialog.FindDescendant("Done")->WorldRect();
    const auto pixelAt = [&](float x) {
        // World heights count up from the bottom and picture rows down from the top, so y is
        // turned over.
        return picture.At(static_cast<int>(x), picture.Height - static_cast<int>(done.Center().y));
    };
    // One sample lies 25 inside the button's left edge, the other 25 outside it, on the panel.
    const Pixel face = pixelAt(done.Min.x + 25);
    const Pixel panel = pixelAt(done.Min.x - 25);
    EXPECT_GT(face[1], std::max(face[0], face[2]) + 40) << "the button is green";
    EXPECT_GT(std::min(panel[0], panel[1]), 200) << "the panel is cream";

    EXPECT_FALSE(ThePlayer.Sees("Quest 12"));
    ThePlayer.Drag("Quest 2", {0, 60});
    ThePlayer.Wait(2);
    EXPECT_GT(dialog.GetComponentInChildren<ScrollView>()->Offset(), 0);
    ThePlayer.Tap("Quest 12");
    ThePlayer.Tap("OK");
    // Quest2 is missing although the drag began on it: a drag must not count as a click.
    EXPECT_THAT(clicks, ::testing::ElementsAre("Quest12", "Done"));
}

} // namespace
} // namespace tests
