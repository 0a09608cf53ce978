#pragma once

#include "data/config/BaseConfig.h"
#include "data/rewards/RewardData.h"
#include "data/unlocks/IUnlock.h"

namespace meta {

struct RechargeData {
    std::string Id;
    /// Localization keys.
    std::string Title;
    std::string Descr;
    /// The first is shown as a card, so it must be the souls of a unit.
    data::RewardList Rewards;
    data::UnlockPtr Unlock;
};

/// The gifts for real-money purchases, in the order in which they are offered.
class RechargesConfig final : public data::BaseConfig<std::string, RechargeData> {
    RechargeData ParseData(const data::ConfigRow& row) const override;
};

} // namespace meta
