#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Works out who has reached their target, and refills each target buffer with what its entity touches.
class CollectTargetsFeature final : public Feature {
public:
    INJECT(CollectTargetsFeature(ISystemFactory& systems));
};

} // namespace battle
