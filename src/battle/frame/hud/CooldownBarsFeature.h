#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Fills each champion's bar as its next attack comes near.
class CooldownBarsFeature final : public Feature {
public:
    INJECT(CooldownBarsFeature(ISystemFactory& systems));
};

} // namespace battle
