#pragma once

#include "framework/Prelude.h"

#include <limits>

namespace services {

/// Brings a number read from a saved progress back into the range that the game knows for it. A hand-edited or
/// damaged save may hold anything, and a number out of its range either stops the game or pays out absurdly.
/// Each number moved is logged with the field it was read from, so that a player's report shows what was repaired.
class SavedRange {
public:
    template <class T>
    static void Bound(T& value, T low, T high, std::string_view field) {
        const T repaired = std::clamp(value, low, high);
        if (repaired != value)
            Report(field, fmt::format("{0}", value), fmt::format("{0}", repaired));
        value = repaired;
    }

    template <class T>
    static void AtLeast(T& value, T low, std::string_view field) {
        Bound(value, low, std::numeric_limits<T>::max(), field);
    }

    /// An enumeration becomes the defined value nearest to its number; the lower one of two as near.
    template <class E>
        requires std::is_enum_v<E>
    static void ToNearest(E& value, const std::vector<E>& defined, std::string_view field) {
        if (defined.empty() || std::ranges::find(defined, value) != defined.end())
            return;
        const auto distance = [&](E candidate) {
            return std::abs(int64_t{static_cast<int>(candidate)} - static_cast<int>(value));
        };
        E nearest = defined.front();
        for (const E candidate : defined) {
            if (distance(candidate) < distance(nearest) ||
                (distance(candidate) == distance(nearest) && candidate < nearest))
                nearest = candidate;
        }
        Report(field, std::to_string(static_cast<int>(value)), std::to_string(static_cast<int>(nearest)));
        value = nearest;
    }

    /// Logs a repair that the helpers above can't make, such as one that takes a value from elsewhere.
    static void Report(std::string_view field, const std::string& read, const std::string& repaired) {
        Log::Warning("[ProgressRepair] {0} was {1}, out of its range, and is now {2}", field, read, repaired);
    }
};

} // namespace services
