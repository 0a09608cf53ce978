#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Steers summoned allies toward enemies or back to their line, and removes the summons that have died.
class SummonFeature final : public Feature {
public:
    INJECT(SummonFeature(ISystemFactory& systems));
};

} // namespace battle
