#pragma once

#include "data/rewards/RewardData.h"

namespace data {

enum class PriceType { Real = 0, Free = 1, Reward = 2, Ads = 3 };
DESCRIBE_ENUM(PriceType, Real, Free, Reward, Ads)

struct RealPrice {
    int Price = 0;
    bool operator==(const RealPrice&) const = default;
};

struct FreePrice {
    bool operator==(const FreePrice&) const = default;
};

/// Paid with a reward, which in practice is an amount of a resource.
struct RewardPrice {
    RewardData Reward;
    bool operator==(const RewardPrice&) const = default;
};

/// Paid by watching an advert.
struct AdsPrice {
    bool operator==(const AdsPrice&) const = default;
};

/// What the player gives for something, as a plain value.
struct PriceData {
    /// The alternatives stand in the order of `PriceType`.
    std::variant<RealPrice, FreePrice, RewardPrice, AdsPrice> Kind = FreePrice();

    PriceType Type() const { return static_cast<PriceType>(Kind.index()); }

    /// The kind's own fields, or null for a price of another kind.
    template <class T>
    const T* TryAs() const {
        return std::get_if<T>(&Kind);
    }

    /// The kind's own fields; a price of another kind is an error.
    template <class T>
    const T& As() const {
        if (const T* kind = TryAs<T>())
            return *kind;
        Fail("'{0}' is not a {1}", ToString(), TypeName<T>());
    }

    std::string ToString() const;

    bool operator==(const PriceData&) const = default;
};

/// Makes prices from their texts: "Gold:250", "Real:5", "Free", "Ads" or "Reward:" and a reward.
class PriceFactory {
public:
    static PriceData Parse(std::string_view text);
    static std::vector<PriceData> ParseList(std::string_view text, char separator);
};

} // namespace data
