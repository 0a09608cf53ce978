#pragma once

#include "framework/Prelude.h"

namespace meta {

/// Opens the next gift for a new player.
class ICustomDailyRewardWindowService {
public:
    virtual ~ICustomDailyRewardWindowService() = default;

    virtual void Show(Action onRewardClaimed) = 0;
};

} // namespace meta
