#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Decides whether the battle is won or lost, and ends it one step later.
class GameEndFeature final : public Feature {
public:
    INJECT(GameEndFeature(ISystemFactory& systems));
};

} // namespace battle
