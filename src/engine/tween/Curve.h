#pragma once

#include "engine/core/Fields.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace engine {

/// A designer's curve: a value over time, flat before its first key and after its last.
/// It is written as a list of keys in order of time, each `[time, value]` or `[time, value, "OutBack"]`.
struct Curve {
    struct Key {
        float Time = 0;
        float Value = 0;
        /// How the value gets here from the key before.
        Ease Approach = Ease::Smooth;
    };

    std::vector<Key> Keys;

    static Curve Constant(float value) { return {{{0, value}}}; }
    static Curve Linear(float startTime, float startValue, float endTime, float endValue) {
        return {{{startTime, startValue}, {endTime, endValue, Ease::Linear}}};
    }
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue) {
        return {{{startTime, startValue}, {endTime, endValue}}};
    }

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    float EndTime() const { return Keys.empty() ? 0 : Keys.back().Time; }
};

template <>
struct Codec<Curve> {
    static void Read(const Json& json, Curve& curve, const ReadContext& context);
};

} // namespace engine
