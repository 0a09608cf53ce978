#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Turns statuses into stat changes and flags on their targets, and takes those back when they end.
class StatusFeature final : public Feature {
public:
    INJECT(StatusFeature(ISystemFactory& systems));
};

} // namespace battle
