/*
 * Checks the SVG rasterizer in four ways: painted areas against geometry, single pixels of a
 * blended gradient, whole drawings against stored fingerprints, and errors for input it cannot
 * draw. Draw wraps a fragment in an svg element and rasterizes it; PaintedArea and Fingerprint
 * each reduce the bitmap to one number that can be compared.
 */
#include "engine/svg/Svg.h"

#include "engine/assets/Sprite.h"

#include <gmock/gmock.h>

#include <numbers>
#include <span>
#include <tuple>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// A drawing of 50 by 50, at twice that size unless told otherwise.
Bitmap Draw(const std::string& content, int width = 100) {
    Bitmap picture;
    // The drawing is 50 units wide, so the default width of 100 gives 2 pixels per unit, or 4 per
    // square unit.
    RasterizeSvg({.Path = "Test", .Svg = "<svg>" + content + "</svg>", .Size = Vector2(50)}, width, picture);
    return picture;
}

/// FNV-1a over the picture's pixels.
uint64_t Fingerprint(const Bitmap& picture) {
    uint64_t hash = 14695981039346656037u;
    // For a given byte each step can be undone, so a change to one single channel is certain to
    // change the hash. The product wraps at 64 bits, as unsigned arithmetic defines.
    for (const Pixel& pixel : std::span(picture.Pixels).first(static_cast<size_t>(picture.Width * picture.Height))) {
        for (const uint8_t channel : pixel)
            hash = (hash ^ channel) * 1099511628211u;
    }
    return hash;
}

float PaintedArea(const Bitmap& picture) {
    float area = 0;
    // Alpha counts as coverage. The division by 4 turns pixels into square units and holds only at
    // Draw's default width.
    for (const Pixel& pixel : picture.Pixels)
        area += static_cast<float>(pixel[3]) / 255 / 4;
    return area;
}

TEST(SvgTest, ShapesCoverTheirAreas) {
    // Areas are in square units and count only what falls inside the drawing: the circle at the
    // origin shows a quarter, 400 * Pi / 4. The rounded rectangle is 1600 less four corners of 100
    // plus a disc of radius 10, halved by its opacity. The quadratic curve covers two thirds of
    // its control triangle of 600. Strokes have round ends and joins, so the line gains a disc of
    // radius 5. The last stroke reaches past the circle's centre and must fill a disc of radius 15
    // without a hole.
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
    // The gradient lies in the circle's own coordinates, so the transform moves its centre to
    // pixel (50, 50). It is solid red up to radius 10 and clear from 20 on.
    EXPECT_EQ(picture.At(50, 50), (Pixel{255, 0, 0, 255}));
    // The middle of pixel 80 is at 40.25 units, 15.25 from the centre or about 0.76 of the radius.
    // There 0.475 of the red is left, about 121.
    EXPECT_NEAR(picture.At(80, 50)[0], 122, 6);
    EXPECT_EQ(picture.At(95, 50), (Pixel{0, 0, 255, 255}));
}

// Speeding the filler up must not move a single pixel, for the art was judged as it is drawn. These fingerprints
// were taken from the filler as it was before it was made faster; a change to them has to be looked at and meant.
// Each drawing is also drawn large enough to be cut into bands on several threads, which must not show either.
TEST(SvgTest, DrawsTheSamePixelsAsBefore) {
    const char* const shapes = "<rect x='-5' y='3.3' width='30.2' height='60' fill='#3a7'/>"
                               "<circle cx='30' cy='20' r='17.5' fill='#f80' opacity='0.6'/>"
                               "<path d='M5 45L45 5L48 40ZM20 20h10v10h-10z' fill='#125' fill-opacity='0.8'/>"
                               "<path d='M-10 30Q25 -10 60 30' fill='none' stroke='#000' stroke-width='3'/>";
    const char* const gradients =
        "<linearGradient id='down' x1='0' y1='0' x2='0' y2='1'><stop stop-color='#fff'/>"
        "<stop offset='1' stop-color='#08f' stop-opacity='0.5'/></linearGradient>"
        "<linearGradient id='across' gradientUnits='userSpaceOnUse' x1='5' y1='0' x2='45' y2='10'>"
        "<stop stop-color='#f00'/><stop offset='0.5' stop-color='#0f0'/><stop offset='1' stop-color='#00f'/>"
        "</linearGradient>"
        "<radialGradient id='glow' gradientUnits='userSpaceOnUse' cx='0' cy='0' r='1'"
        " gradientTransform='matrix(20 0 0 12 25 30)'><stop offset='0.3' stop-color='#ff0'/>"
        "<stop offset='1' stop-color='#f0f' stop-opacity='0'/></radialGradient>"
        "<rect width='50' height='50' fill='url(#down)'/>"
        "<ellipse cx='25' cy='12' rx='22' ry='9' fill='url(#across)' opacity='0.7'/>"
        "<rect x='2' y='18' width='46' height='30' rx='6' fill='url(#glow)'/>";
    // Widths 163 and 1630 give 3.26 and 32.6 pixels per unit, so edges at whole units also fall
    // between pixels.
    const std::tuple<const char*, int, uint64_t> cases[]{
        {shapes, 100, 17375728191510512490u},
        {shapes, 1500, 0x420e0b88c2559626u},
        {gradients, 163, 3184612221121324861u},
        {gradients, 1630, 0xc5d7c0b2deb10576u},
    };
    for (const auto& [content, width, fingerprint] : cases)
        EXPECT_EQ(Fingerprint(Draw(content, width)), fingerprint) << width << " wide: " << content;
}

TEST(SvgTest, WhatItCannotDrawIsAnError) {
    // In turn: an element that is not supported, a line without its y, a number after a closed
    // path, a transform that is not supported and a gradient that is not defined.
    for (const char* content : {"<text/>", "<path d='M0 0L5'/>", "<path d='M0 0Z 5'/>", "<g transform='skewX(3)'/>",
                                "<circle r='5' fill='url(#missing)'/>"})
        EXPECT_THROW(Draw(content), Error) << content;
}

} // namespace
} // namespace engine
