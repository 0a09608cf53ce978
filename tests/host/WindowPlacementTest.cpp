#include "host/graphics/WindowPlacement.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using host::FitInside;
using host::PlaceFirstWindow;

constexpr float Portrait = engine::Screen::DesignSize.x / engine::Screen::DesignSize.y;

void ExpectInside(const SDL_Rect& window, const SDL_Rect& usable) {
    EXPECT_GE(window.x, usable.x);
    EXPECT_GE(window.y, usable.y);
    EXPECT_LE(window.x + window.w, usable.x + usable.w);
    EXPECT_LE(window.y + window.h, usable.y + usable.h);
}

TEST(WindowPlacementTest, TheFirstWindowKeepsThePortraitShapeAndLiesWhollyInsideTheUsableArea) {
    const SDL_Rect displays[] = {
        {0, 0, 1080, 2340},  // a tall phone-like screen, narrower than the height would want
        {0, 0, 1920, 1080},  // a desktop, where the height decides
        {0, 27, 1920, 1053}, // with a panel at the top
        {1920, 0, 800, 600}, // a second screen to the right
        {0, 0, 300, 2000},   // very narrow
    };
    for (const SDL_Rect& usable : displays) {
        SCOPED_TRACE(::testing::Message() << usable.x << "," << usable.y << " " << usable.w << "x" << usable.h);
        const SDL_Rect window = PlaceFirstWindow(usable, Portrait);
        ExpectInside(window, usable);
        EXPECT_NEAR(static_cast<float>(window.w) / static_cast<float>(window.h), Portrait, 0.01f);
        EXPECT_TRUE(window.h == usable.h * 9 / 10 || window.w <= usable.w * 9 / 10) << "as large as the margin allows";
        EXPECT_LE(std::abs((window.x - usable.x) - (usable.x + usable.w - window.x - window.w)), 1) << "centred";
    }
    const SDL_Rect tall = PlaceFirstWindow({0, 0, 1080, 2340}, Portrait);
    EXPECT_EQ(tall.w, 972);
    EXPECT_EQ(tall.h, 1728);
    EXPECT_EQ(PlaceFirstWindow({0, 0, 1920, 1080}, Portrait).h, 972) << "a desktop keeps the window it had";
}

TEST(WindowPlacementTest, AWindowFromALargerScreenIsScaledDownInItsShapeAndMovedIn) {
    const SDL_Rect usable{0, 0, 1080, 2340};
    const struct {
        SDL_Rect Given;
        SDL_Rect Expected;
    } cases[] = {
        {{100, 200, 600, 1000}, {100, 200, 600, 1000}},   // fits: left alone
        {{-52, 117, 1185, 2106}, {0, 117, 1080, 1919}},   // too wide: scaled to the width, moved in
        {{0, 0, 1440, 2560}, {0, 0, 1080, 1920}},         // from a larger screen
        {{900, 2000, 600, 1000}, {480, 1340, 600, 1000}}, // sticks out: moved in, not scaled
    };
    for (const auto& expected : cases) {
        const SDL_Rect window = FitInside(expected.Given, usable);
        SCOPED_TRACE(::testing::Message() << expected.Given.w << "x" << expected.Given.h);
        EXPECT_EQ(window.x, expected.Expected.x);
        EXPECT_EQ(window.y, expected.Expected.y);
        EXPECT_EQ(window.w, expected.Expected.w);
        EXPECT_EQ(window.h, expected.Expected.h);
        ExpectInside(window, usable);
    }
}

} // namespace
} // namespace tests
