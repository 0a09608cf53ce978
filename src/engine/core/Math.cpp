/*
 * Turns numbers into `int` and builds steps and rotations, with a defined result where plain
 * arithmetic would overflow or divide by zero. The conversions from `double` round in their own
 * way first and then share `TruncateToInt` for the limits. The rotations take a zero vector from
 * `Normalized` as the sign that there is no direction.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {
namespace {

constexpr int LowestInt = std::numeric_limits<int>::min();
constexpr int HighestInt = std::numeric_limits<int>::max();

} // namespace

int TruncateToInt(double value) {
    // NaN would pass through `Clamp`, as it fails both comparisons, and casting it is undefined.
    // 3e9 becomes 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, LowestInt, HighestInt));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int SaturateToInt(int64_t value) {
    return static_cast<int>(Clamp<int64_t>(value, LowestInt, HighestInt));
}

float InverseLerp(float from, float to, float value) {
    // The bounds may run downwards: from 10 to 0, the value 2 gives 0.8.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float left, float right) {
    // Near zero the floor is a few of the very smallest floats, so only exact zero is about zero.
    constexpr float Floor = 8 * std::numeric_limits<float>::denorm_min();
    const float tolerance = 1e-6f * std::max(std::abs(left), std::abs(right));
    return std::abs(left - right) < std::max(tolerance, Floor);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The test for zero still matters when `maxDistance` is negative, where the second test would
    // let a division by zero through.
    return distance == 0 || distance <= maxDistance ? to : from + (to - from) / distance * maxDistance;
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3() ? Quaternion() : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3())
        return {};
    // The cross product vanishes when `up` is parallel to `forward`, so another axis, one well
    // away from `z`, then stands in.
    Vector3 x = Normalized(glm::cross(up, z));
    if (x == Vector3())
        x = Normalized(glm::cross(std::abs(z.z) < 0.5f ? Forward : Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

} // namespace engine::math
