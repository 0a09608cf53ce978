/*
 * Maps a share of time to a share of the way. `Eased` settles the two ends itself, then picks a
 * formula, most of them built from a power curve and its mirror images.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <cmath>

namespace engine {
namespace {

float In(float t, int power) {
    return std::pow(t, static_cast<float>(power));
}

float Out(float t, int power) {
    return 1 - In(1 - t, power);
}

// Two half-size copies of the power curve meet at 0.5. With power 2, t = 0.25 gives 0.5² / 2 =
// 0.125, and t = 0.75 gives 1 - 0.125 = 0.875.
float InOut(float t, int power) {
    return t < 0.5f ? In(2 * t, power) / 2 : 1 - In(2 - 2 * t, power) / 2;
}

// Falls below 0 until t is about 0.63, then climbs to 1; at 0.5 it is about -0.088.
float Back(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

/// A fall followed by three rebounds, each a quarter as high as the one before.
float Bounce(float t) {
    const float x = t * 2.75f;
    // A parabola that reaches 1 at `halfWidth` either side of `middle` and dips to 1 -
    // `halfWidth`² between, so neighbouring arcs join at 1.
    const auto arc = [x](float middle, float halfWidth) {
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

} // namespace

float Eased(Ease ease, float t) {
    // Makes both ends exact. `Step` gets its final 1 only from here, and the `OutElastic` formula
    // would end near 1.0005.
    if (t <= 0 || t >= 1)
        return math::Clamp01(t);
    switch (ease) {
    case Ease::Linear: break;
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::Step: return 0;
    case Ease::InSine: return 1 - std::cos(t * math::Pi / 2);
    case Ease::OutSine: return std::sin(t * math::Pi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * math::Pi)) / 2;
    case Ease::InQuad: return In(t, 2);
    case Ease::OutQuad: return Out(t, 2);
    case Ease::InOutQuad: return InOut(t, 2);
    case Ease::InCubic: return In(t, 3);
    case Ease::OutCubic: return Out(t, 3);
    case Ease::InOutCubic: return InOut(t, 3);
    case Ease::InQuart: return In(t, 4);
    case Ease::OutQuart: return Out(t, 4);
    case Ease::InOutQuart: return InOut(t, 4);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return 1 - Back(1 - t);
    // Swings around 1 with a period of 0.3, its size halving with every tenth of the time.
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * math::Pi / 0.3f);
    case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

} // namespace engine
