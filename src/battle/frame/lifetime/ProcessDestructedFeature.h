#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Finishes off the entities flagged `Destructed`: resets and returns their scene objects, then destroys them.
class ProcessDestructedFeature final : public Feature {
public:
    INJECT(ProcessDestructedFeature(ISystemFactory& systems));
};

} // namespace battle
