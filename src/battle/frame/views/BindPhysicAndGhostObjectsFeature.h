#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Gives new entities their pooled views, and does what has to follow a binding.
class BindPhysicAndGhostObjectsFeature final : public Feature {
public:
    INJECT(BindPhysicAndGhostObjectsFeature(ISystemFactory& systems));
};

} // namespace battle
