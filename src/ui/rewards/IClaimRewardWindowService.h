#pragma once

#include "data/rewards/RewardData.h"

namespace ui {

/// Opens the window that shows what the player has received.
class IClaimRewardWindowService {
public:
    virtual ~IClaimRewardWindowService() = default;

    virtual void Show(const data::RewardList& rewards, const std::optional<std::string>& customTitle = {}) = 0;
};

} // namespace ui
