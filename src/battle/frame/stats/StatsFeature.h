#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Whenever a stat change comes or goes, works out every unit's stats anew from the changes that exist.
class StatsFeature final : public Feature {
public:
    INJECT(StatsFeature(ISystemFactory& systems));
};

} // namespace battle
