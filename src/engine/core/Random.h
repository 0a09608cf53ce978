#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <functional>

namespace engine {

/// A small generator that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

    /// A fraction in [0, 1).
    double Next();
    float Range(float min, float max) { return math::Lerp(min, max, static_cast<float>(Next())); }

private:
    uint64_t _state;
};

/// The random source of the game's rules. Purely visual effects keep a `RandomStream` of their own,
/// so that they never change how a seeded game plays.
class Random {
public:
    static void Seed(uint64_t seed);

    /// Replaces the source by one that returns fractions in [0, 1]; an empty function restores the generator.
    static void SetSource(std::function<double()> source);

    /// In [0, 1].
    static float Value();
    /// In [min, max), and `min` when that range is empty.
    static int Range(int min, int max);
    /// In [min, max].
    static float Range(float min, float max);
    static Vector2 InsideUnitCircle();
};

} // namespace engine
