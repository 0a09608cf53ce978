/*
 * Implements the nearest target search that other systems build on: each searcher is measured
 * against the targets along z, and the result goes to an overridable setter. Subclasses can change
 * the range, the target filter or the way the result is stored.
 */
#include "battle/abilities/targets/DistanceNearestTargetSystem.h"

#include "battle/effects/EffectEntityExtensions.h"

namespace battle {

using M = GameMatcher;

void SetTarget(GameEntity& entity, std::optional<int> targetId) {
    // Besides saving a needless replace, this returns when there is neither an old nor a new
    // target, so RemoveTargetId runs only on an entity that has one.
    if (EffectEntityExtensions::TargetIdOrNull(entity) == targetId)
        return;
    if (targetId)
        entity.ReplaceTargetId(*targetId);
    else
        entity.RemoveTargetId();
}

Matcher AttackableEnemies() {
    return M::AllOf(M::Enemy, M::Attackable, M::InChampionAttackArea).NoneOf(M::PotentiallyDead);
}

DistanceNearestTargetSystem::DistanceNearestTargetSystem(GameContext& game, const Matcher& searchers,
                                                         const Matcher& targets)
    : _searchers(game.GetGroup(searchers)),
      _targets(game.GetGroup(targets.AllOf(M::PhysicObject).NoneOf(M::PotentiallyDead))) {}

void DistanceNearestTargetSystem::Execute() {
    // The setter is also called when nothing was found, so overrides have to handle an empty id.
    for (GameEntity& searcher : _searchers)
        SetNearestTarget(searcher, FindNearest(searcher));
}

std::optional<float> DistanceNearestTargetSystem::Range(const GameEntity&) const {
    return std::nullopt;
}

bool DistanceNearestTargetSystem::InvalidTarget(const GameEntity&, const GameEntity&) const {
    return false;
}

void DistanceNearestTargetSystem::SetNearestTarget(GameEntity& searcher, std::optional<int> targetId) {
    SetTarget(searcher, targetId);
}

// For a searcher at z 2 and targets at z 5 and 3, the distances 3 and 1 make the second the best.
// A range of 1 would reject it, as the comparison is strict.
std::optional<int> DistanceNearestTargetSystem::FindNearest(const GameEntity& searcher) const {
    const float depth = EffectEntityExtensions::PositionOf(searcher).z;
    float bestDistance = Range(searcher).value_or(std::numeric_limits<float>::max());
    std::optional<int> best;
    for (const GameEntity& target : _targets) {
        const float distance = std::abs(depth - target.Position().z);
        if (distance < bestDistance && !target.IsDead() && !InvalidTarget(searcher, target)) {
            best = target.Id();
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace battle
