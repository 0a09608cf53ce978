#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Decides which abilities are ready, lets at most one of them cast, and removes the spent ones.
class AbilityFeature final : public Feature {
public:
    INJECT(AbilityFeature(ISystemFactory& systems));
};

} // namespace battle
