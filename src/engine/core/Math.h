#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// x is right, y is up and z is forward. The build makes default-constructed vectors zero and rotations the identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

/// An axis-aligned rectangle.
struct Rect {
    Vector2 Min;
    Vector2 Max;

    Vector2 Size() const { return Max - Min; }
    Vector2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(Vector2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    bool operator==(const Rect&) const = default;
};

namespace math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};

/// Conversions to `int` saturate, and NaN gives 0. `RoundToInt` rounds halves to even.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int SaturateToInt(int64_t value);

/// Unlike `std::clamp`, these accept any bounds; the lower one wins.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
float InverseLerp(float from, float to, float value);
bool Approximately(float left, float right);

inline float SqrLength(Vector3 vector) {
    return vector.x * vector.x + vector.y * vector.y + vector.z * vector.z;
}
/// Shorter vectors have no direction.
constexpr float ShortestDirection = 1e-5f;
/// The unit vector, or zero for a vector too short to have a direction. Inline, as crowds push apart by it.
inline Vector3 Normalized(Vector3 vector) {
    const float length = std::sqrt(SqrLength(vector));
    return length > ShortestDirection ? vector / length : Vector3();
}
inline Vector2 Normalized(Vector2 vector) {
    return Vector2(Normalized(Vector3(vector, 0)));
}
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance);

Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns about z, then x, then y.
Quaternion Euler(Vector3 degrees);
/// The rotation that points `Forward` along `forward`; the identity for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = Up);

} // namespace math
} // namespace engine
