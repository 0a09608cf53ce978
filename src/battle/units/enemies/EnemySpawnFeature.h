#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Starts the level's waves on their timer, and lets each spawn its monsters one by one.
class EnemySpawnFeature final : public Feature {
public:
    INJECT(EnemySpawnFeature(ISystemFactory& systems));
};

} // namespace battle
