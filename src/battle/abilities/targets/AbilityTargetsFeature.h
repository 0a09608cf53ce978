#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Finds the target of the ability that a casting pass has taken, by its target mode.
class AbilityTargetsFeature final : public Feature {
public:
    INJECT(AbilityTargetsFeature(ISystemFactory& systems));
};

} // namespace battle
