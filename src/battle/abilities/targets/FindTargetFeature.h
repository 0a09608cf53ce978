#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Decides which champions and enemies look for a target in this step, and finds them one.
class FindTargetFeature final : public Feature {
public:
    INJECT(FindTargetFeature(ISystemFactory& systems));
};

} // namespace battle
