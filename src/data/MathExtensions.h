#pragma once

#include <algorithm>

namespace data {

/// What is not a number gives 0 too.
template <class Number>
constexpr Number ZeroIfNegative(Number value) {
    return value >= 0 ? value : 0;
}

constexpr float OneIfZero(float value) {
    return value == 0 ? 1 : value;
}

/// The bounds may come in either order; the upper one is excluded.
template <class T>
constexpr bool Between(const T& target, const T& min, const T& max) {
    return std::min(min, max) <= target && target < std::max(min, max);
}

} // namespace data
