/*
 * Reads the lots sold for real money and gives the localized text of their prices.
 */
#include "meta/shop/purchases/InAppLotsConfig.h"

#include "data/localization/LocalizationService.h"
#include "data/rewards/RewardFactory.h"
#include "data/text/TagUtils.h"

namespace meta {

std::string InAppLotsConfig::GetPriceText(const std::string& lotId) const {
    const InAppLotData* lot = Find(lotId);
    // An unknown lot and a lot with another kind of price end the same way: an error in the log
    // and an empty text, so callers must cope with an empty price.
    if (const auto* price = lot ? lot->Price.TryAs<data::RealPrice>() : nullptr)
        return data::LocalizationService::Localize("#price_real", price->Price);
    Log::Error("{0} InAppLot '{1}' has no real-money price", data::TagUtils::GD, lotId);
    return {};
}

InAppLotData InAppLotsConfig::ParseData(const data::ConfigRow& row) const {
    return {.LotId = row[0],
            .Price = data::PriceFactory::Parse(row[1]),
            .Rewards = data::RewardFactory::CreateRewardList(row[2]),
            .IsNonConsumable = row.Bool(3)};
}

} // namespace meta
