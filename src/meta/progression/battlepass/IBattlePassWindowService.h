#pragma once

#include "framework/Prelude.h"

namespace meta {

/// Opens the ladder of the battle pass.
class IBattlePassWindowService {
public:
    virtual ~IBattlePassWindowService() = default;

    /// If the season is over, this pays what was left unclaimed and starts the next one.
    virtual void Show() = 0;
    virtual void UpdateItems() = 0;

    Event<> RewardClaimed;
    Event<> PremiumPassBought;
};

} // namespace meta
