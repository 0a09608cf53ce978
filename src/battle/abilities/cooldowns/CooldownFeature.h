#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Counts down every timed wait of the battle.
class CooldownFeature final : public Feature {
public:
    INJECT(CooldownFeature(ISystemFactory& systems));
};

} // namespace battle
