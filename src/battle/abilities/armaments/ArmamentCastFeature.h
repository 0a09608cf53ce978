#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Launches the casts whose wind-up is over, drops those that lost their unit or target, and re-aims ricochets.
class ArmamentCastFeature final : public Feature {
public:
    INJECT(ArmamentCastFeature(ISystemFactory& systems));
};

} // namespace battle
