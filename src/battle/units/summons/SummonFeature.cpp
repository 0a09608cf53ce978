/*
 * Decides where summoned allies walk and clears away dead summons. Allies with a target first pass
 * the checks that can take it from them. Those without one go through three steering rules: chase
 * an enemy close by, walk along the lane toward one, or fall back to the holding line. The rule
 * that applies sets `Processed`, which keeps the ally out of the later rules until the cleanup
 * resets it. Dead summons give up their spot in the container and are marked for destruction.
 */
#include "battle/units/summons/SummonFeature.h"

#include "battle/effects/EffectEntityExtensions.h"
#include "battle/units/UnitSystem.h"
#include "battle/units/summons/SummonContainer.h"
#include "framework/systems/SystemFactory.h"

#include <cmath>

namespace battle {
namespace {

using M = GameMatcher;

/// The depth at which allies with nothing to do wait.
constexpr float HoldingLineZ = -2.5f;

/// Summoned enemies are left out: they choose their targets like any other enemy.
Matcher ChasingAllies() {
    return M::AllOf(M::Summon, M::TargetId).NoneOf(M::Enemy);
}

/// On a summon, `Processed` means that its direction is decided for this step.
Matcher UnsteeredAllies() {
    return M::AllOf(M::Summon, M::PhysicObject, M::SummonAttackRange).NoneOf(M::TargetId, M::Processed);
}

/// An enemy that lies waiting for its revival is no prey, since the ally would drop it again at once.
Matcher Prey() {
    return M::AllOf(M::Enemy, M::Attackable, M::InChampionAttackArea, M::PhysicObject).NoneOf(M::Dead);
}

// The destination goes together with the target, or the ally would keep a place to walk to that
// belonged to the lost chase. It is checked first because an ally can have a target and no
// destination yet: the chase rule below adds only the id.
void DropTarget(GameEntity& ally) {
    ally.RemoveTargetId();
    if (ally.HasMoveTargetPosition())
        ally.RemoveMoveTargetPosition();
}

// Each steering rule has to end in `Processed`; without it the next rule would match the ally too
// and overwrite its direction.
void Steer(GameEntity& ally, Vector3 direction) {
    ally.SetMoving().ReplaceDirection(direction).SetProcessed();
}

class RemoveSummonDeadTargetSystem final : public UnitSystem {
public:
    INJECT(RemoveSummonDeadTargetSystem(GameContext& game)) : UnitSystem(game, ChasingAllies()) {}

private:
    void Process(GameEntity& ally) override {
        // The ally stores only an id, so the entity behind it may be gone; the null test must come
        // before the other two.
        const GameEntity* target = EffectEntityExtensions::Target(ally);
        if (!target || target->IsDead() || !target->IsAttackable())
            DropTarget(ally);
    }
};

/// Calls off the chase of an ally that has left an area.
template <GameComponent InArea>
class DropTargetOutsideSystem final : public UnitSystem {
public:
    INJECT(DropTargetOutsideSystem(GameContext& game)) : UnitSystem(game, ChasingAllies().NoneOf(InArea)) {}

private:
    void Process(GameEntity& ally) override { DropTarget(ally); }
};

using RemoveTargetIfOutOfVisibleAreaSystem = DropTargetOutsideSystem<M::InVisibleArea>;
using SummonChaseEnemySystem = DropTargetOutsideSystem<M::InChampionAttackArea>;

/// Takes the first enemy within the chase radius, which need not be the nearest.
class SetSummonDirectionIfTargetInChaseAreaSystem final : public UnitSystem {
public:
    INJECT(SetSummonDirectionIfTargetInChaseAreaSystem(GameContext& game))
        : UnitSystem(game, UnsteeredAllies().AllOf(M::InChampionAttackArea, M::ChaseRadius)),
          _enemies(game.GetGroup(Prey())) {}

private:
    void Process(GameEntity& ally) override {
        const Vector3 position = ally.Position();
        for (const GameEntity& enemy : _enemies) {
            const Vector3 toEnemy = enemy.Position() - position;
            // The distance is measured between centres, without hit radii, and an enemy exactly at
            // the chase radius is not taken.
            if (glm::length(toEnemy) < ally.ChaseRadius()) {
                // With the target id added, the ally leaves the unsteered group and falls under
                // the target checks from then on.
                Steer(ally.AddTargetId(enemy.Id()), math::Normalized(toEnemy));
                return;
            }
        }
    }

    Group _enemies;
};

/// Walks up or down the field to meet an enemy in the ally's own lane.
class SetSummonDirectionIfTargetNearSystem final : public UnitSystem {
public:
    INJECT(SetSummonDirectionIfTargetNearSystem(GameContext& game))
        : UnitSystem(game, UnsteeredAllies().AllOf(M::InChampionAttackArea)), _enemies(game.GetGroup(Prey())) {}

private:
    void Process(GameEntity& ally) override {
        const Vector3 position = ally.Position();
        for (const GameEntity& enemy : _enemies) {
            const Vector3 toEnemy = enemy.Position() - position;
            // Only the sideways distance counts, however far up the field the enemy is. With a
            // range of 1, an ally at x 0.4 reacts to an enemy at x 1.0 (0.6 apart) but not to one
            // at x 1.6 (1.2 apart). No target id is set, so the choice is made anew after each
            // cleanup.
            if (std::abs(toEnemy.x) < ally.SummonAttackRange()) {
                Steer(ally, toEnemy.z >= 0 ? math::Forward : -math::Forward);
                return;
            }
        }
    }

    Group _enemies;
};

// The fallback for allies that neither rule above has steered, including those outside the
// champion attack area.
class SetSummonDirectionIfNotTargetNearSystem final : public UnitSystem {
public:
    INJECT(SetSummonDirectionIfNotTargetNearSystem(GameContext& game)) : UnitSystem(game, UnsteeredAllies()) {}

private:
    void Process(GameEntity& ally) override {
        // An ally at z -1 is in front of the line at -2.5 and walks back; at -2.5 or behind it
        // stops with a zero direction.
        if (ally.Position().z > HoldingLineZ)
            Steer(ally, -math::Forward);
        else
            ally.SetMoving(false).ReplaceDirection(Vector3(0)).SetProcessed();
    }
};

// Without this reset an ally would be steered once and then match none of the three rules again.
class CleanupSummonProcessedDirectionSystem final : public ICleanupSystem {
public:
    INJECT(CleanupSummonProcessedDirectionSystem(GameContext& game))
        : _steered(game.GetGroup(M::AllOf(M::Summon, M::Processed))) {}

    void Cleanup() override {
        for (GameEntity& ally : _steered)
            ally.SetProcessed(false);
    }

private:
    Group _steered;
};

class SummonMovementFeature final : public Feature {
public:
    INJECT(SummonMovementFeature(ISystemFactory& systems)) {
        // The order is the priority: chase, then lane, then holding line. The last rule accepts
        // any unsteered ally, so placed earlier it would leave nothing for the others.
        AddSystems<SetSummonDirectionIfTargetInChaseAreaSystem, SetSummonDirectionIfTargetNearSystem,
                   SetSummonDirectionIfNotTargetNearSystem, CleanupSummonProcessedDirectionSystem>(systems);
    }
};

// Frees the ground for new summons. It covers summoned enemies as well, since the matcher does not
// exclude them.
class RemoveSummonFromContainerOnDeathSystem final : public UnitSystem {
public:
    INJECT(RemoveSummonFromContainerOnDeathSystem(GameContext& game, SummonContainer& summons))
        : UnitSystem(game, M::AllOf(M::Summon, M::ProcessingDeath)), _summons(summons) {}

private:
    void Process(GameEntity& summon) override { _summons.TryRemoveSummonPosition(summon.Id()); }

    SummonContainer& _summons;
};

class SummonDeathFinalizeSystem final : public UnitSystem {
public:
    INJECT(SummonDeathFinalizeSystem(GameContext& game)) : UnitSystem(game, M::AllOf(M::Summon, M::ProcessingDeath)) {}

private:
    void Process(GameEntity& summon) override { summon.SetDestructed(); }
};

} // namespace

SummonFeature::SummonFeature(ISystemFactory& systems) {
    // Target checks come before movement so that an ally that has just lost its target can be
    // steered again. The spot is released before the summon is marked as destructed.
    AddSystems<RemoveSummonDeadTargetSystem, RemoveTargetIfOutOfVisibleAreaSystem, SummonChaseEnemySystem,
               SummonMovementFeature, RemoveSummonFromContainerOnDeathSystem, SummonDeathFinalizeSystem>(systems);
}

} // namespace battle
