/*
 * Turns price texts into `PriceData` values and those values into readable text. `ParseList`
 * splits its text and passes each item to `Parse`, which tries resource names before the names of
 * `PriceType`.
 */
#include "data/prices/PriceData.h"

#include "data/config/EnumParser.h"
#include "data/config/ParseUtils.h"
#include "data/rewards/RewardFactory.h"

namespace data {

std::string PriceData::ToString() const {
    if (const auto* real = TryAs<RealPrice>())
        return fmt::format("{0}, {1}$", Type(), real->Price);
    if (const auto* price = TryAs<RewardPrice>())
        return fmt::format("{0}, {1}", Type(), price->Reward.ToString());
    return EnumName(Type());
}

PriceData PriceFactory::Parse(std::string_view text) {
    const std::string name = ParseUtils::StringToParts(text, 1).front();
    // Called just in the branches that need it, so "Free" and "Ads" do without a second part.
    const auto parameter = [&] { return ParseUtils::StringToParts(text, 2, 2).back(); };

    // "Gold:250" becomes a `RewardPrice` holding 250 of `Gold`. A price type named like a resource
    // would never be reached.
    if (const auto resource = EnumParser<ResourceType>::TryConvert(name))
        return {RewardPrice{{ParseUtils::StringToInt(parameter()), ResourceReward{*resource}}}};
    switch (ParseEnum<PriceType>(name)) {
    case PriceType::Real: return {RealPrice{ParseUtils::StringToInt(parameter())}};
    case PriceType::Reward: return {RewardPrice{RewardFactory::CreateReward(parameter())}};
    case PriceType::Ads: return {AdsPrice()};
    case PriceType::Free: break;
    }
    return {FreePrice()};
}

std::vector<PriceData> PriceFactory::ParseList(std::string_view text, char separator) {
    std::vector<PriceData> prices;
    for (const std::string& item : ParseUtils::StringToStringArray(text, separator))
        prices.push_back(Parse(item));
    return prices;
}

} // namespace data
