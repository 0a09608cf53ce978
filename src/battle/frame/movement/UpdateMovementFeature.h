#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Each frame, brings what is drawn to where the bodies are, and runs or stops their walks.
class UpdateMovementFeature final : public Feature {
public:
    INJECT(UpdateMovementFeature(ISystemFactory& systems));
};

} // namespace battle
