#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Creates the castle, shows its health in the top bar, and removes it when it falls.
class CastleFeature final : public Feature {
public:
    INJECT(CastleFeature(ISystemFactory& systems));
};

} // namespace battle
