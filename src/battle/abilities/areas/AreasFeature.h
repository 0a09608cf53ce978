#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Marks the units inside the three regions of the battlefield, and runs the zones.
class AreasFeature final : public Feature {
public:
    INJECT(AreasFeature(ISystemFactory& systems));
};

} // namespace battle
