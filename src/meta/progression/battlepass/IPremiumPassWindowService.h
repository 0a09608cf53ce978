#pragma once

#include "data/rewards/RewardData.h"

namespace ui {
class PushWindowDto;
}

namespace meta {

/// Sells the premium line of the current season.
class IPremiumPassWindowService {
public:
    virtual ~IPremiumPassWindowService() = default;

    virtual ui::PushWindowDto CreatePushWindowDto() = 0;
    /// The reward by whose signature the offer of the pass is known.
    virtual data::RewardData BpPremiumReward() const = 0;
    /// True once the pass is bought. A window that is closed without buying answers only at the next call.
    virtual Task<bool> ShowAndBuy() = 0;
};

} // namespace meta
