#pragma once

#include "data/config/BaseConfig.h"
#include "data/prices/PriceData.h"

namespace meta {

struct InAppLotData {
    std::string LotId;
    data::PriceData Price;
    data::RewardList Rewards;
    bool IsNonConsumable = false;
};

/// Every lot that is sold for real money. The offer and bank tables must agree with it.
class InAppLotsConfig final : public data::BaseConfig<std::string, InAppLotData, &InAppLotData::LotId> {
public:
    /// What a price label shows for the lot; empty, after an error report, when it has no real-money price here.
    std::string GetPriceText(const std::string& lotId) const;

private:
    InAppLotData ParseData(const data::ConfigRow& row) const override;
};

} // namespace meta
