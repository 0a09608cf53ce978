#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Gives each new buff its effect on its unit.
class BuffsFeature final : public Feature {
public:
    INJECT(BuffsFeature(ISystemFactory& systems));
};

} // namespace battle
