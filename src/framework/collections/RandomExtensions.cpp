/*
 * Draws indices by weight: a number is drawn below the sum of the weights, and `Walk` finds the
 * weight whose stretch it falls in. The sum and the walk must skip the same weights, or the
 * chances would shift.
 */
#include "framework/collections/RandomExtensions.h"

namespace framework {
namespace {

template <class Sum, class Weight>
Sum SumOfPositive(const std::vector<Weight>& weights) {
    if (weights.empty())
        Fail("Index was out of range: there are no weights to draw from");
    Sum sum = 0;
    for (const Weight weight : weights)
        sum += weight > 0 ? weight : 0;
    return sum;
}

/// Walks the positive weights until `isReached` says that the draw falls on one; rounding ends on the last of them.
template <class Weight, class IsReached>
int Walk(const std::vector<Weight>& weights, Weight draw, IsReached isReached) {
    int index = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        if (!(weights[i] > 0))
            continue;
        index = i;
        if (isReached(draw, weights[i]))
            break;
        draw -= weights[i];
    }
    return index;
}

} // namespace

bool RandomExtensions::ProbabilityOccurs(float randomChance) {
    return Random::Value() < randomChance;
}

int RandomExtensions::GetRandomIndexByWeight(const std::vector<int>& weights) {
    // Weights 2, 0, 3 draw from 0 to 4: a draw of 1 gives index 0, and a draw of 2 leaves 0 for
    // the last weight, giving index 2. Summing in 64 bits avoids overflow before the saturation.
    return Walk(weights, Random::Range(0, math::SaturateToInt(SumOfPositive<int64_t>(weights))), std::less<>());
}

int RandomExtensions::GetRandomIndexByWeight(const std::vector<float>& weights) {
    return Walk(weights, Random::Range(0.0f, SumOfPositive<float>(weights)), std::less_equal<>());
}

} // namespace framework
