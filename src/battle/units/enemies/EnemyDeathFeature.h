#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Stops an enemy that has died and, if it has no life left, pays for it and removes it.
class EnemyDeathFeature final : public Feature {
public:
    INJECT(EnemyDeathFeature(ISystemFactory& systems));
};

/// Puts a fallen enemy that had a life left back on its feet.
class EnemyReviveFeature final : public Feature {
public:
    INJECT(EnemyReviveFeature(ISystemFactory& systems));
};

} // namespace battle
