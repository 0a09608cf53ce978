#pragma once

#include "engine/render/Painter.h"

namespace engine {

/// A point on the middle line of a ribbon, in screen pixels.
struct RibbonPoint {
    Vector2 Position;
    float Width = 0;
    float Alpha = 1;
};

/// Draws a strip through the points, with the height of the sprite across it.
void DrawRibbon(Painter& painter, const Sprite& sprite, std::span<const RibbonPoint> points, const Paint& paint);

} // namespace engine
