#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// The life of enemies: spawning, the chase, death and revival.
class EnemyFeature final : public Feature {
public:
    INJECT(EnemyFeature(ISystemFactory& systems));
};

} // namespace battle
