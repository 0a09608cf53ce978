#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Steers and moves everything that travels, plays jumps, and keeps enemies on the field.
class FixedUpdateMovementFeature final : public Feature {
public:
    INJECT(FixedUpdateMovementFeature(ISystemFactory& systems));
};

} // namespace battle
