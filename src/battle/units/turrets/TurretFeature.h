#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Brings the turrets of the tower slots into the battle.
class TurretFeature final : public Feature {
public:
    INJECT(TurretFeature(ISystemFactory& systems));
};

} // namespace battle
