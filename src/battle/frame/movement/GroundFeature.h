#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Makes the ground's entity, and tells who stands on it.
class GroundFeature final : public Feature {
public:
    INJECT(GroundFeature(ISystemFactory& systems));
};

} // namespace battle
