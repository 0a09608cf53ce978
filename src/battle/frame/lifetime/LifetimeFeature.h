#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Turns hit points into the flags of death and revival that each kind of unit then acts on.
class LifetimeFeature final : public Feature {
public:
    INJECT(LifetimeFeature(ISystemFactory& systems));
};

/// Ends the statuses of units that are dead or gone. It runs among the status systems.
class UnapplyStatusesOfDeadTargetSystem final : public IExecuteSystem {
public:
    INJECT(UnapplyStatusesOfDeadTargetSystem(GameContext& game));

    void Execute() override;

private:
    GameContext& _game;
    Group _statuses;
};

} // namespace battle
