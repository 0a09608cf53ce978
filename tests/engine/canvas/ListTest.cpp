/*
 * Drives the two kinds of list through scrolling, dragging and the wheel, and checks which item
 * stands where. Both fill their views through a callback that receives a view and learns its item,
 * so a view may be handed over again with other content. Setting up the items comes first in each
 * test, since scrolling and selecting need them.
 */
#include "engine/canvas/CircularList.h"
#include "engine/canvas/RecyclingList.h"
#include "support/ScreenTest.h"

#include <map>

namespace tests {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ListTest = ScreenTest;

TEST_F(ListTest, ARecyclingGridShowsAThousandItemsWithAFewViews) {
    const SceneObject& root = Show(
        R"(<Canvas><RecyclingList size="320 300" columns="0" gap="10"><Label bind="_item" size="100"/></RecyclingList></Canvas>)");
    auto& list = *root.GetComponentInChildren<RecyclingList>();
    const auto bind = [](SceneObject& view, int index) {
        view.RequireComponent<Label>().SetText(fmt::format("#{}", index));
    };
    list.ResetItems(1000, bind);
    // With 0 columns the count follows from the width: three cells of 100 and two gaps make 320.
    // Item 500 is then in row 166, column 2, whose center is 270 from the list's left edge at 380,
    // so x is 650. The 0.5 puts the item in the middle of the view.
    list.ScrollToItem(500, 0.5f);
    EXPECT_NEAR(glm::distance(list.ViewOf(500)->WorldRect().Center(), Vector2(650, 960)), 0, 0.1f);
    EXPECT_EQ(list.ViewOf(0), nullptr);

    ThePlayer.Drag("RecyclingList", {0, 600});
    // Rows are 110 apart, so 600 moves the view by about five and a half. Row 172, with items 516
    // to 518, is then just below the middle.
    EXPECT_TRUE(ThePlayer.Sees("#517"));
    // A view 300 high touches at most four rows of three.
    EXPECT_LE(list.Content().Children().size(), 12U);

    list.ResetItems(2, bind);
    EXPECT_EQ(list.Offset(), 0);
    EXPECT_EQ(ThePlayer.VisibleLabels().size(), 2U);
}

TEST_F(ListTest, RowsOfDifferentHeightsMayBeSetUpWhileTheListIsHidden) {
    const SceneObject& root = Show(R"(<Canvas><RecyclingList size="300" active="false">
        <Column bind="_item" fitHeight="true"><Rect name="Body" size="10"/></Column></RecyclingList></Canvas>)");
    // The flag includes inactive objects; the list would not be found without it.
    auto& list = *root.GetComponentInChildren<RecyclingList>(true);
    list.ResetItems(
        10, [](SceneObject& view, int index) { view.Find("Body")->SetSize(Vector2(index % 2 == 0 ? 100 : 200)); });
    list.ScrollToItem(5, 1);
    list.Object().SetActive(true);
    RunFrames(2);
    // Items 0 to 5 are 100 and 200 high in turn, 900 together. Aligning the end of item 5 with the
    // end of the view gives 900 - 300 = 600, so the sizes have to be right although they were set
    // while the list was hidden.
    EXPECT_EQ(list.Offset(), 600);
    EXPECT_NEAR(list.ViewOf(5)->WorldRect().Min.y, 810, 0.1f);
}

TEST_F(ListTest, ACircularListThatFillsItsParentStopsAtItsEdges) {
    const SceneObject& root = Show(R"(<Canvas><Clip size="400 1000">
        <CircularList fillsParent="true" reversed="true" snaps="false" spacing="100" boxCount="21" anchor="bottom"
                      pivot="0.5 0.5" pos="0 150" size="400"><ListBox bind="_box" size="100"/></CircularList>
        </Clip></Canvas>)");
    auto& list = *root.GetComponentInChildren<CircularList>();
    const Rect view = list.Object().Parent()->WorldRect();
    std::map<int, ListBox*> boxes;
    // A box that is reused leaves its old entry in the map, so only a content that was just shown
    // may be looked up.
    list.Initialize(40, [&](ListBox& box) { boxes[box.ContentId()] = &box; });
    EXPECT_NEAR(boxes.at(0)->Object().WorldRect().Center().y, view.Min.y, 0.1f);
    list.Refresh(39);
    EXPECT_NEAR(boxes.at(39)->Object().WorldRect().Center().y, view.Max.y, 0.1f);
}

TEST_F(ListTest, ACircularListReportsItsFocusAndTheEndOfEveryMovement) {
    const SceneObject& root = Show(
        R"(<Canvas><CircularList horizontal="true" boxCount="3"><ListBox bind="_box" size="300"/></CircularList></Canvas>)");
    auto& list = *root.GetComponentInChildren<CircularList>();
    std::vector<int> focuses;
    int ends = 0;
    // Listening starts before Initialize, because the first focus is reported during that call.
    list.Listen(list.FocusingBoxChanged, [&](ListBox*, ListBox& box) { focuses.push_back(box.ContentId()); });
    list.Listen(list.MovementEnded, [&] { ++ends; });
    list.Initialize(10, [](ListBox& box) { box.Object().SetName(fmt::format("Level{}", box.ContentId())); }, 6);
    EXPECT_THAT(focuses, ElementsAre(6));

    // Selecting what is already focused still has to report an end, or code waiting for it would
    // hang.
    list.SelectContentId(6);
    RunUntil([&] { return ends == 1; }, 1);
    // Beyond the last content the selection stops at 9, and the contents passed on the way are
    // reported too.
    list.SelectContentId(99);
    RunUntil([&] { return ends == 2; }, 2);
    EXPECT_THAT(focuses, ElementsAre(6, 7, 8, 9));
    EXPECT_EQ(list.FocusedBox()->Object().Name(), "Level9");

    // The boxes are 300 wide, so dragging right by one width brings back the content before.
    ThePlayer.Drag("Level9", {300, 0});
    RunUntil([&] { return ends == 3; }, 2);
    EXPECT_EQ(list.FocusedContentId(), 8);
    EXPECT_EQ(list.FocusedBox()->Object().AnchoredPosition(), Vector2());

    // Quarter notches add up: four of them make one step, from 8 to 7.
    for (const float notches : {0.25f, 0.25f, 0.25f, 0.25f})
        list.OnWheel(notches);
    RunUntil([&] { return ends == 4; }, 2);
    EXPECT_EQ(list.FocusedContentId(), 7);
    list.Refresh(8);

    list.SetInteractable(false);
    // A drag this long would move the focus if the list still took input.
    ThePlayer.Drag("Level8", {-400, 0});
    EXPECT_EQ(list.FocusedContentId(), 8);
}

} // namespace
} // namespace tests
