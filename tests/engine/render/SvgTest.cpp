#include "engine/svg/Svg.h"

#include "engine/assets/Sprite.h"

#include <gmock/gmock.h>

#include <numbers>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// A drawing of 50 by 50, at twice that size.
Bitmap Draw(const std::string& content) {
    Bitmap picture;
    RasterizeSvg({.Path = "Test", .Svg = "<svg>" + content + "</svg>", .Size = Vector2(50)}, 100, picture);
    return picture;
}

float PaintedArea(const Bitmap& picture) {
    float area = 0;
    for (const Pixel& pixel : picture.Pixels)
        area += static_cast<float>(pixel[3]) / 255 / 4;
    return area;
}

TEST(SvgTest, ShapesCoverTheirAreas) {
    const std::pair<const char*, float> cases[]{
        {"<rect x='10.3' y='5.6' width='20' height='10'/>", 200},
        {"<rect width='40' height='40' rx='10' opacity='0.5'/>", (1200 + 100 * Pi) / 2},
        {"<circle r='20'/>", 100 * Pi},
        {"<path d='M-50 -50L100 100H-50Z'/>", 1250},
        {"<path d='M0 0h40v40h-40zM10 10v20h20v-20z'/>", 1200},
        {"<path d='M10 40Q25 0 40 40'/>", 400},
        {"<path d='M25 25h20a20 20 0 1 1 -20 -20z'/>", 300 * Pi},
        {"<g transform='translate(25 25) rotate(30) scale(2)'><ellipse rx='10' ry='5'/></g>", 200 * Pi},
        {"<linearGradient id='fade'><stop stop-color='#000'/><stop offset='1' stop-color='#000' stop-opacity='0'/>"
         "</linearGradient><rect x='10' width='40' height='10' fill='url(#fade)'/>",
         200},
        {"<path d='M10 10H40' stroke='#000' stroke-width='10'/>", 300 + 25 * Pi},
        {"<path d='M10 10H40V40H10Z' fill='none' stroke='#000' stroke-width='4'/>", 464 + 4 * Pi},
        {"<circle cx='25' cy='25' r='5' fill='none' stroke='#000' stroke-width='20'/>", 225 * Pi},
    };
    for (const auto& [content, area] : cases)
        EXPECT_NEAR(PaintedArea(Draw(content)), area, area / 100) << content;
}

TEST(SvgTest, GradientsFollowTheirShapeAndBlendOverWhatIsBelow) {
    const Bitmap picture = Draw(R"svg(
        <radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="20">
          <stop offset="0.5" stop-color="#f00"/><stop offset="1" stop-color="#f00" stop-opacity="0"/>
        </radialGradient>
        <rect width="50" height="50" fill="#00f"/>
        <circle r="25" transform="translate(25 25)" fill="url(#glow)"/>)svg");
    EXPECT_EQ(picture.At(50, 50), (Pixel{255, 0, 0, 255}));
    EXPECT_NEAR(picture.At(80, 50)[0], 122, 6);
    EXPECT_EQ(picture.At(95, 50), (Pixel{0, 0, 255, 255}));
}

TEST(SvgTest, WhatItCannotDrawIsAnError) {
    for (const char* content : {"<text/>", "<path d='M0 0L5'/>", "<path d='M0 0Z 5'/>", "<g transform='skewX(3)'/>",
                                "<circle r='5' fill='url(#missing)'/>"})
        EXPECT_THROW(Draw(content), Error) << content;
}

} // namespace
} // namespace engine
