#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Sets the entity's `TargetId`, or removes it when there is none to set.
void SetTarget(GameEntity& entity, std::optional<int> targetId);

/// The enemies that abilities and ricochets may choose: in the champions' reach, not hidden, and not already doomed.
Matcher AttackableEnemies();

/// Finds for each searcher the living target nearest to it in depth. Of equally near ones, the oldest wins.
class DistanceNearestTargetSystem : public IExecuteSystem {
public:
    void Execute() final;

protected:
    /// Targets need a `PhysicObject`, and are passed over once they are `PotentiallyDead`.
    DistanceNearestTargetSystem(GameContext& game, const Matcher& searchers, const Matcher& targets);

    /// A target at this depth distance or more is out of range.
    virtual std::optional<float> Range(const GameEntity& searcher) const;
    virtual bool InvalidTarget(const GameEntity& searcher, const GameEntity& target) const;
    virtual void SetNearestTarget(GameEntity& searcher, std::optional<int> targetId);

private:
    std::optional<int> FindNearest(const GameEntity& searcher) const;

    Group _searchers;
    Group _targets;
};

} // namespace battle
