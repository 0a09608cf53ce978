#pragma once

#include "framework/Prelude.h"

namespace framework {

/// Draws from the engine's shared random source.
class RandomExtensions {
public:
    /// A uniformly chosen element, or none (drawing nothing) when there are none.
    template <class Range>
    static auto TryPickRandom(const Range& elements) -> std::optional<std::decay_t<decltype(*std::begin(elements))>> {
        if (std::empty(elements))
            return std::nullopt;
        return *std::next(std::begin(elements), Random::Range(0, static_cast<int>(std::size(elements))));
    }

    /// Like `TryPickRandom`, with the element type's default value in place of none.
    template <class Range>
    static auto GetRandom(const Range& elements) {
        auto picked = TryPickRandom(elements);
        return picked ? std::move(*picked) : typename decltype(picked)::value_type{};
    }

    template <class Range>
    static auto PickRandom(const Range& elements) {
        return GetRandom(elements);
    }

    template <class T>
    static void Shuffle(std::vector<T>& elements) {
        const int count = static_cast<int>(elements.size());
        for (int i = 0; i + 1 < count; ++i) {
            if (const int other = Random::Range(i, count); other != i)
                std::swap(elements[i], elements[other]);
        }
    }

    static bool ProbabilityOccurs(float randomChance);

    /// An index with a chance proportional to its weight. All zeros give 0; an empty list is an error.
    static int GetRandomIndexByWeight(const std::vector<int>& weights);
    static int GetRandomIndexByWeight(const std::vector<float>& weights);
};

} // namespace framework
