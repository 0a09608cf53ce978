#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// One pass of the casting loop: takes the ability that has been ready longest, finds its target, casts it and counts
/// the cast. It leaves that ability either `Executed` or `AbilityWaitForCast`.
class AbilityExecuteFeature final : public Feature {
public:
    INJECT(AbilityExecuteFeature(ISystemFactory& systems));
};

} // namespace battle
