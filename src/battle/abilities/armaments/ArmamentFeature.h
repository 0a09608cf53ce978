#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Sets off the armaments that have arrived at their point, and ends the finished ones.
class ArmamentFeature final : public Feature {
public:
    INJECT(ArmamentFeature(ISystemFactory& systems));
};

} // namespace battle
