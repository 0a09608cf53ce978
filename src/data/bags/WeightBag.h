#pragma once

#include "framework/Prelude.h"

namespace data {

/// Keys with the number of copies left of each, drawn without replacement. The order of the keys decides the draws.
template <class T>
struct WeightBag {
    OrderedMap<T, int> Data;

    int Size() const { return Sum(Data); }

    static int Sum(const OrderedMap<T, int>& weights) {
        int64_t sum = 0;
        for (const auto& [key, weight] : weights)
            sum += weight;
        return math::SaturateToInt(sum);
    }

    FIELDS(Data)
};

/// The draws from a `WeightBag`.
class WeightBagUtils {
public:
    /// Takes one copy out. The last `limitedAmount` of the bag's weight is out of reach, unless nothing else is left.
    template <class T>
    static T ExtractFromBag(WeightBag<T>& bag, int limitedAmount) {
        const int reach = math::SaturateToInt(int64_t{bag.Size()} - limitedAmount);
        const T key = PeekInBag(bag, Random::Range(0, reach));
        --bag.Data.at(key);
        return key;
    }

    /// The weight to hold back from the next draw: that of each key whose number of draws from a full bag,
    /// given in `drawLimits`, has not been made yet. A limit on a key that the bag lacks holds nothing back.
    template <class T>
    static int GetTargetValueLimit(const WeightBag<T>& bag, const OrderedMap<T, int>& capacities,
                                   const OrderedMap<T, int>& drawLimits) {
        const int64_t drawn = int64_t{WeightBag<T>::Sum(capacities)} - bag.Size();
        int64_t heldBack = 0;
        for (const auto& [key, limit] : drawLimits) {
            if (drawn < limit)
                heldBack += bag.Data.GetOr(key);
        }
        return math::SaturateToInt(heldBack);
    }

private:
    template <class T>
    static T PeekInBag(const WeightBag<T>& bag, int64_t targetValue) {
        for (const auto& [key, weight] : bag.Data) {
            if (targetValue < weight)
                return key;
            targetValue -= weight;
        }
        for (const auto& [key, weight] : bag.Data) {
            if (weight > 0)
                return key;
        }
        Fail("The bag has nothing left to draw");
    }
};

} // namespace data
