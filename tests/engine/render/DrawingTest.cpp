/*
 * Shows small scenes built from markup and compares single pixels of the screenshot with the
 * colours they must have. The fixture shrinks the screen and mounts two sprites; a test shows a
 * tree, takes a Screenshot and passes points in design coordinates to ExpectPixel. Sprites have to
 * be mounted before the tree that names them is shown, since a missing one fails at load. Some
 * tests also count batches, read the log or capture a camera directly.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "support/ScreenTest.h"

namespace tests {
namespace {

using namespace engine;

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel Black{0, 0, 0, 255};

class DrawingTest : public ScreenTest {
protected:
    DrawingTest() {
        Screen::SetSize(Screen::DesignSize / 4.0f);
        Resources::MountText("Sprites/White.svg",
                             R"(<svg viewBox="0 0 400 400"><rect width="400" height="400" fill="#fff"/></svg>)");
        // The blue square starts 20 in, inside the border of 30, so a border that keeps its size
        // shows 20 of red and then 10 of blue.
        Resources::MountText("Sprites/Framed.svg", R"(<svg width="90" height="90" data-border="30">
            <rect width="90" height="90" fill="#f00"/><rect x="20" y="20" width="50" height="50" fill="#00f"/></svg>)");
    }

    /// The offset is in design pixels from the middle of the screen.
    static void ExpectPixel(const Bitmap& picture, Vector2 offset, Pixel expected) {
        // Four design pixels make one picture pixel, and rows count downward while offsets count
        // upward, hence the minus. Offset (-392, 600) reads column 135 - 98 = 37 and row 240 - 150
        // = 90.
        const Pixel actual = picture.At(135 + static_cast<int>(offset.x / 4), 240 - static_cast<int>(offset.y / 4));
        for (size_t channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(actual[channel], expected[channel], 3) << "at " << offset.x << ' ' << offset.y;
    }
};

TEST_F(DrawingTest, ImagesAreSlicedFilledClippedAndFaded) {
    Show(R"(<Canvas><Image color="#000"/>
        <Image sprite="Framed" size="800 200" pos="0 600"/>
        <Image color="#f00" size="400" fill="Clockwise" fillAmount="0.75"/>
        <Clip size="100" pos="0 -600"><Add type="CanvasGroup" alpha="0.5"/><Image color="#00f" size="400"/></Clip></Canvas>)");
    const Bitmap picture = Screenshot();
    // The sliced image begins at -400, so these points lie 8 and 32 in. Plain stretching from 90
    // to 800 would widen the red to about 178 and make the second point red too.
    ExpectPixel(picture, {-392, 600}, Red);
    ExpectPixel(picture, {-368, 600}, Blue);
    // A clockwise fill of 0.75 leaves out the upper left quarter, where the black backdrop
    // remains.
    ExpectPixel(picture, {-100, -100}, Red);
    ExpectPixel(picture, {-100, 100}, Black);
    // Alpha 0.5 over black halves the blue to 128. The clip reaches 50 to either side, so at 100
    // the image, which would reach 200, is cut away.
    ExpectPixel(picture, {0, -600}, {0, 0, 128, 255});
    ExpectPixel(picture, {100, -600}, Black);
}

TEST_F(DrawingTest, WorldSpritesSortByOrderThenDistanceAndAreTinted) {
    const SceneObject& root = Show(R"(<Object><Camera position="0 20 -20" rotation="45 0 0" background="#000"/>
        <SpriteRenderer name="Near" sprite="White" color="#f00"/>
        <SpriteRenderer name="Far" sprite="White" color="#00f" position="0 0 1"/></Object>)");
    auto& far = root.Find("Far")->RequireComponent<SpriteRenderer>();
    // Both sprites cover the point the camera looks at. Near is about 28.3 away and Far about 29,
    // so Near wins until a higher sorting order outranks distance.
    ExpectPixel(Screenshot(), {}, Red);
    far.SetSortingOrder(1);
    far.SetAddedColor({0, 0.5f, 0});
    ExpectPixel(Screenshot(), {}, {0, 128, 255, 255});

    const auto& camera = *root.GetComponentInChildren<Camera>();
    const Vector3 point(2, 0, -5);
    EXPECT_LT(glm::distance(camera.ScreenToGround(Vector2(camera.WorldToScreenPoint(point))), point), 0.001f);
}

TEST_F(DrawingTest, ARawImageShowsWhatItsCameraSeesUpright) {
    const SceneObject& root = Show(
        R"(<Object><Camera name="Lens" viewWidth="8" target="@"><Add type="RenderTexture" resolution="64"/></Camera>
        <SpriteRenderer sprite="White" color="#f00" position="0 2 0"/>
        <Canvas><Image color="#00f"/><RawImage size="400" texture="@Lens"/></Canvas></Object>)");
    const Bitmap picture = Screenshot();
    // The view is 8 units wide and the image 400, so a sprite 2 units up appears 100 above the
    // middle. Below it the texture is transparent and lets the blue image through; a flipped
    // texture would swap the two.
    ExpectPixel(picture, {0, 100}, Red);
    ExpectPixel(picture, {0, -100}, Blue);

    const Bitmap captured = Frame::CaptureCamera(*root.GetComponentInChildren<Camera>());
    EXPECT_EQ(captured.At(32, 16), Red);
    EXPECT_EQ(captured.At(32, 48), Pixel());
}

TEST_F(DrawingTest, ACrowdOfDifferentFlashingSpritesIsOneBatch) {
    SceneObject& root = Show(R"(<Object><Camera/></Object>)");
    const auto parts = Resources::List("Sprites/Battle/Enemies", ".svg");
    for (size_t i = 0; i < 600; ++i) {
        auto& part = SceneObject::Create("Part", &root).AddComponent<SpriteRenderer>();
        // Load takes a name relative to Sprites/, so the listed prefix is cut off.
        part.SetSprite(Sprite::Load(parts.at(i % parts.size()).substr(std::string_view("Sprites/").size())));
        part.SetAddedColor(i % 3 == 0 ? Color::White() : Color::Clear());
    }
    EXPECT_EQ(Frame::Draw(), 1);
}

TEST_F(DrawingTest, APictureIsStillRightWhenTheAtlasOverflowsWithinAFrame) {
    std::string tree = R"(<Canvas><Image sprite="Framed" size="200" pos="0 -800"/>)";
    for (int i = 0; i < 24; ++i) {
        // The painted corner spans -1800 to -1400 across once drawn at size 3600, far outside the
        // screen, so these sprites never cover the points checked below.
        Resources::MountText(fmt::format("Sprites/Big{}.svg", i),
                             R"(<svg width="9" height="9"><rect width="1" height="1"/></svg>)");
        tree += fmt::format(R"(<Image sprite="Big{}" size="3600" pos="0 1200"/>)", i);
    }
    Show(tree + R"(<Image sprite="Framed" size="200"/></Canvas>)");
    const Bitmap picture = Screenshot();
    ExpectPixel(picture, {0, -800}, Blue);
    ExpectPixel(picture, {}, Blue);
}

// A frame that shows pictures for the first time draws them together and then itself again.
TEST_F(DrawingTest, NewPicturesAreDrawnTogetherAndOneThatCannotBeIsReportedOnce) {
    Resources::MountText("Sprites/Words.svg", R"(<svg width="9" height="9"><text/></svg>)");
    std::string tree = R"(<Canvas><Image color="#000"/><Image sprite="Words" size="200" pos="0 800"/>)";
    for (int i = 0; i < 12; ++i) {
        // Tile i has its blue square in column i % 3 of the middle row, on red or white by turns,
        // so tiles that get mixed up show.
        Resources::MountText(fmt::format("Sprites/Tile{}.svg", i),
                             fmt::format(R"(<svg width="90" height="90"><rect width="90" height="90" fill="{}"/>
                                 <rect x="{}" y="30" width="30" height="30" fill="#00f"/></svg>)",
                                         i % 2 == 0 ? "#f00" : "#fff", i % 3 * 30));
        tree += fmt::format(R"(<Image sprite="Tile{}" size="{}" pos="{} {}"/>)", i, 120 + 10 * i, i % 4 * 250 - 375,
                            i / 4 * 500 - 500);
    }
    Show(tree + "</Canvas>");

    const Bitmap picture = Screenshot();
    for (int i = 0; i < 12; ++i) {
        // For i = 5 the middle is (-125, 0) and the size 170, so blue is expected about 56.7 to
        // the right and white as far above.
        const Vector2 middle(i % 4 * 250 - 375, i / 4 * 500 - 500);
        const float third = static_cast<float>(120 + 10 * i) / 3;
        ExpectPixel(picture, middle + Vector2(third * (i % 3 - 1), 0), Blue);
        ExpectPixel(picture, middle + Vector2(0, third), i % 2 == 0 ? Red : Pixel{255, 255, 255, 255});
    }
    // The sprite that cannot be drawn leaves the backdrop as it was, and drawing the frame again
    // must not log its error twice.
    ExpectPixel(picture, {0, 800}, Black);
    EXPECT_EQ(Logs.Messages(LogLevel::Exception).size(), 1);
    EXPECT_TRUE(Logs.Contains("'text' elements cannot be drawn"));
    Logs.Clear();
}

TEST_F(DrawingTest, AMissingOrMalformedSpriteFailsAtLoad) {
    Resources::MountText("Sprites/Torn.svg", "<svg width='1' height='1'>\n<g></svg>");
    EXPECT_FAILS_WITH(Show(R"(<Image sprite="Absent"/>)"), "sprite: Missing asset 'Sprites/Absent.svg'");
    EXPECT_FAILS_WITH(Sprite::Load("Torn"), "Sprites/Torn.svg: line 2");
    EXPECT_FAILS_WITH(Sprite::Load("../secret"), "not allowed");
}

} // namespace
} // namespace tests
