#include "engine/core/Noise.h"

#include "engine/core/Math.h"

#include <cmath>

namespace engine::math {

namespace {

/// The height at (dx, dy) of the slope through a lattice point, whose direction is a hash of that point.
float Slope(uint32_t x, uint32_t y, float dx, float dy) {
    constexpr Vector2 Gradients[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    uint32_t hash = x * 0x9e3779b1u ^ y * 0x85ebca6bu;
    hash = (hash ^ hash >> 15) * 0xc2b2ae35u;
    const Vector2 gradient = Gradients[hash >> 29];
    return gradient.x * dx + gradient.y * dy;
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

float PerlinNoise(float x, float y) {
    const auto cellX = static_cast<uint32_t>(FloorToInt(x));
    const auto cellY = static_cast<uint32_t>(FloorToInt(y));
    const float dx = x - std::floor(x);
    const float dy = y - std::floor(y);
    const float near = Lerp(Slope(cellX, cellY, dx, dy), Slope(cellX + 1, cellY, dx - 1, dy), Fade(dx));
    const float far = Lerp(Slope(cellX, cellY + 1, dx, dy - 1), Slope(cellX + 1, cellY + 1, dx - 1, dy - 1), Fade(dx));
    return Clamp01(0.5f + 0.5f * Lerp(near, far, Fade(dy)));
}

} // namespace engine::math
