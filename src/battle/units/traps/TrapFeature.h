#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Fires the catapults and removes the broken ones.
class TrapFeature final : public Feature {
public:
    INJECT(TrapFeature(ISystemFactory& systems));
};

} // namespace battle
