/*
 * Serves the draws of `Random` from one shared state, obtained through `Local`. `NextFraction`
 * takes each fraction from the replaceable source if one is set, and otherwise from the seeded
 * stream, so seeding shows no effect while a source is installed.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

#include <random>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Unless it is seeded, each run draws differently; otherwise restarting the game would repeat its luck.
uint64_t FreshSeed() {
    std::random_device entropy;
    return std::uniform_int_distribution<uint64_t>()(entropy);
}

struct SharedRandom {
    RandomStream Stream{FreshSeed()};
    std::function<double()> Source;
};

double NextFraction() {
    auto& shared = Local<SharedRandom>();
    return shared.Source ? shared.Source() : shared.Stream.Next();
}

} // namespace

double RandomStream::Next() {
    // SplitMix64.
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // The top 53 bits fill a double's precision exactly, so the largest result is 1 - 2^-53 and
    // never 1.
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1.0p-53;
}

void Random::Seed(uint64_t seed) {
    Local<SharedRandom>().Stream = RandomStream(seed);
}

void Random::SetSource(std::function<double()> source) {
    Local<SharedRandom>().Source = std::move(source);
}

float Random::Value() {
    return static_cast<float>(NextFraction());
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Counted in 64 bits, since the span of two ints can overflow an int. A source may return
    // exactly 1: for 0 to 6 that gives 6, which is cut to 5.
    const int64_t count = int64_t{max} - min;
    return static_cast<int>(min +
                            std::min(static_cast<int64_t>(NextFraction() * static_cast<double>(count)), count - 1));
}

float Random::Range(float min, float max) {
    return math::Lerp(min, max, Value());
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Value() * 2 * math::Pi;
    // The square root spreads points evenly over the area; a plain fraction would crowd them at
    // the centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

} // namespace engine
