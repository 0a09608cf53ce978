/*
 * Finds the two keys around a moment and eases between their values, and reads such keys from
 * JSON. Evaluation searches by halves, so it relies on the order that the reader enforces.
 */
#include "engine/tween/Curve.h"

#include <algorithm>

namespace engine {

float Curve::Evaluate(float time) const {
    if (Keys.empty())
        return 0;
    // Finds the first key strictly later than `time`. Of keys that share a time the last one wins:
    // with [0, 0], [1, 10], [1, 20] the value nears 10 and is 20 at time 1.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin())
        return next->Value;
    const Key& previous = *std::prev(next);
    if (next == Keys.end())
        return previous.Value;
    const float share = Eased(next->Approach, math::InverseLerp(previous.Time, next->Time, time));
    return math::LerpUnclamped(previous.Value, next->Value, share);
}

void Codec<Curve>::Read(const Json& json, Curve& curve, const ReadContext& context) {
    curve.Keys.clear();
    json::ReadElements(json, context, [&](const Json& element) {
        Curve::Key key;
        int count = 0;
        json::ReadElements(element, context, [&](const Json& part) {
            if (++count <= 2)
                ReadValue(part, count == 1 ? key.Time : key.Value, context);
            else
                ReadValue(part, key.Approach, context);
        });
        // Equal times pass, which allows a jump.
        if (count < 2 || count > 3 || (!curve.Keys.empty() && key.Time < curve.EndTime()))
            Fail("the keys of a curve are [time, value] or [time, value, ease], in order of time");
        curve.Keys.push_back(key);
    });
}

} // namespace engine
