/*
 * Carries the state of the simulated bodies over to what is drawn, in two stages. The first
 * systems write view position, rotation and scale onto the entities, taking them from the physics
 * body, the attack target or the projectile's arc. The next ones push those values into the view
 * objects, so they must come after every system that writes them. Where two systems write the same
 * value, the later one wins, which makes their order part of the result. The last two systems
 * choose animations and touch no positions.
 */
#include "battle/frame/movement/UpdateMovementFeature.h"

#include "battle/frame/movement/TrajectoryData.h"
#include "battle/frame/views/Animators.h"
#include "battle/frame/views/ViewObject.h"
#include "battle/units/enemies/CharacterAnimator.h"
#include "framework/systems/SystemFactory.h"

namespace battle {

namespace {

// Gives every body's view the plain position first. For a projectile on an arc this is a starting
// value, which the trajectory system overwrites later in the same pass.
class UpdateViewPositionByPhysicObjectSystem final : public IExecuteSystem {
public:
    INJECT(UpdateViewPositionByPhysicObjectSystem(GameContext& game))
        : _entities(game.GetGroup(
              GameMatcher::AllOf(GameMatcher::PhysicObject, GameMatcher::ViewWorldPosition, GameMatcher::View))) {}

    void Execute() override {
        for (GameEntity& entity : _entities)
            entity.ReplaceViewWorldPosition(entity.Position());
    }

private:
    Group _entities;
};

/// A unit that is frozen, in the air or has not moved yet keeps its facing.
class UpdateViewRotationByPhysicObjectMovementDirectionSystem final : public IExecuteSystem {
public:
    INJECT(UpdateViewRotationByPhysicObjectMovementDirectionSystem(GameContext& game))
        : _entities(game.GetGroup(GameMatcher::AllOf(GameMatcher::PhysicObject, GameMatcher::ViewWorldRotation,
                                                     GameMatcher::View, GameMatcher::Grounded)
                                      .NoneOf(GameMatcher::Freeze))) {}

    void Execute() override {
        for (GameEntity& entity : _entities)
            if (const Vector3 direction = entity.PhysicObject().MovementDirection(); direction != Vector3())
                entity.ReplaceViewWorldRotation(direction);
    }

private:
    Group _entities;
};

// Turns a unit that has reached its target towards it. It is listed after the movement direction
// system, so for such a unit this facing replaces the one taken from its movement. Unlike that
// system, it leaves out neither frozen nor airborne units.
class UpdateViewRotationByAttackingTargetPositionSystem final : public IExecuteSystem {
public:
    INJECT(UpdateViewRotationByAttackingTargetPositionSystem(GameContext& game))
        : _game(game),
          _attackers(game.GetGroup(GameMatcher::AllOf(GameMatcher::PhysicObject, GameMatcher::ViewWorldRotation,
                                                      GameMatcher::TargetId, GameMatcher::TargetReached))) {}

    void Execute() override {
        for (GameEntity& attacker : _attackers) {
            // The target is held by id and may be gone by now, or have no body; the attacker then
            // keeps the rotation it has.
            const GameEntity* target = _game.GetEntityWithId(attacker.TargetId());
            if (target && target->HasPhysicObject())
                attacker.ReplaceViewWorldRotation(target->IsCastle() ? -math::Forward
                                                                     : target->Position() - attacker.Position());
        }
    }

private:
    GameContext& _game;
    Group _attackers;
};

/// Lifts and scales the view of a projectile along its arc, while its body flies flat.
class UpdateViewPositionAndScaleByTrajectorySystem final : public IExecuteSystem {
public:
    INJECT(UpdateViewPositionAndScaleByTrajectorySystem(GameContext& game))
        : _game(game),
          _projectiles(game.GetGroup(GameMatcher::AllOf(GameMatcher::Moving, GameMatcher::MovementAvailable,
                                                        GameMatcher::PhysicObject, GameMatcher::TrajectoryData))) {}

    void Execute() override {
        for (GameEntity& projectile : _projectiles) {
            const std::optional<Vector3> aim = AimOf(projectile);
            // With nothing to aim at, this pass leaves the view at the body's own position and the
            // scale at its last value.
            if (!aim)
                continue;
            const TrajectoryData& arc = projectile.TrajectoryData();
            const Vector3 position = projectile.Position();
            // Progress is the share of the first distance already covered: with 10 at the start
            // and 4 left, t is 0.6. The clamp holds it at 0 when the target has moved further away
            // than it was at the start. A first distance of 0 counts as arrived, which also avoids
            // dividing by zero.
            const float t =
                arc.InitialDistance > 0 ? math::Clamp01(1 - glm::distance(*aim, position) / arc.InitialDistance) : 1;
            // The body's own height is ignored here. With a base of 1, a curve value of 0.5 and a
            // scaler of 4, the projectile is drawn at height 3, above the body's x and z.
            const float height = arc.InitialPosition.y + arc.ArcCurve.Evaluate(t) * arc.HeightScaler;
            projectile.ReplaceViewWorldPosition({position.x, height, position.z});
            // One number fills all three axes, so the projectile keeps its proportions. The
            // armament scale is not part of it; the scale system multiplies it in afterwards.
            projectile.ReplaceScale(Vector3(arc.ScaleCurve.Evaluate(t) * arc.InitialScale * arc.ScaleScaler));
        }
    }

private:
    // A fixed target position takes precedence over a target id, so a projectile that has both
    // flies to the point. A target that no longer exists or has no body gives no aim.
    std::optional<Vector3> AimOf(const GameEntity& projectile) const {
        if (projectile.HasTargetPosition())
            return projectile.TargetPosition();
        const GameEntity* target = projectile.HasTargetId() ? _game.GetEntityWithId(projectile.TargetId()) : nullptr;
        return target && target->HasPhysicObject() ? std::optional(target->Position()) : std::nullopt;
    }

    GameContext& _game;
    Group _projectiles;
};

// Hands the final view position to the view object. It must stay behind both systems that write
// that position, or projectiles would be drawn on their flat path.
class UpdateTransformPositionByViewPositionSystem final : public IExecuteSystem {
public:
    INJECT(UpdateTransformPositionByViewPositionSystem(GameContext& game))
        : _entities(game.GetGroup(GameMatcher::AllOf(GameMatcher::ViewWorldPosition, GameMatcher::ViewObject))) {}

    void Execute() override {
        for (GameEntity& entity : _entities)
            entity.ViewObject().UpdatePosition(entity.ViewWorldPosition());
    }

private:
    Group _entities;
};

// Must follow both rotation systems, so that an attacker's facing towards its target is the one
// shown.
class UpdateTransformRotationByViewRotationSystem final : public IExecuteSystem {
public:
    INJECT(UpdateTransformRotationByViewRotationSystem(GameContext& game))
        : _entities(game.GetGroup(GameMatcher::AllOf(GameMatcher::ViewWorldRotation, GameMatcher::ViewObject))) {}

    void Execute() override {
        for (GameEntity& entity : _entities)
            entity.ViewObject().UpdateRotation(entity.ViewWorldRotation());
    }

private:
    Group _entities;
};

class UpdateTransformScaleSystem final : public IExecuteSystem {
public:
    INJECT(UpdateTransformScaleSystem(GameContext& game))
        : _entities(game.GetGroup(GameMatcher::AllOf(GameMatcher::Scale, GameMatcher::ViewObject))) {}

    void Execute() override {
        // A missing armament scale counts as 1. A scale of 2 with an armament scale of 1.5 is
        // drawn at 3; the stored scale itself stays unchanged, so the factor does not build up
        // from frame to frame.
        for (GameEntity& entity : _entities)
            entity.ViewObject().UpdateScale(entity.Scale() * (entity.HasArmamentScale() ? entity.ArmamentScale() : 1));
    }

private:
    Group _entities;
};

// Stops the movement animation of units that are frozen or off the ground and runs it for the
// rest, whether or not they are moving. The call is repeated for every unit on each pass, not just
// on a change.
class UpdateMovementAnimationSystem final : public IExecuteSystem {
public:
    INJECT(UpdateMovementAnimationSystem(GameContext& game)) : _units(game.GetGroup(GameMatcher::MovementAnimator)) {}

    void Execute() override {
        for (GameEntity& unit : _units) {
            if (unit.IsFreeze() || !unit.IsGrounded())
                unit.MovementAnimator().StopAnimating();
            else
                unit.MovementAnimator().StartAnimating();
        }
    }

private:
    Group _units;
};

// Switches a character between walking and idling when it gains or loses one of the matched
// components, rather than on each frame.
class UpdateCharacterAnimatorMovement final : public ReactiveSystem {
public:
    INJECT(UpdateCharacterAnimatorMovement(GameContext& game))
        : ReactiveSystem(game, GameMatcher::AllOf(GameMatcher::CharacterAnimator, GameMatcher::MovementAvailable,
                                                  GameMatcher::Moving)
                                   .AddedOrRemoved()) {}

private:
    // Losing the animator itself also triggers the system, so its presence is checked again before
    // use. Dead units are left out, so that stopping does not put the idle animation over whatever
    // they play.
    bool Filter(const GameEntity& unit) const override { return unit.HasCharacterAnimator() && !unit.IsDead(); }

    void Execute(const std::vector<GameEntity*>& units) override {
        for (GameEntity* unit : units) {
            // Both flags are read again because the trigger does not tell which way the change
            // went. A unit that is set to move but may not move idles.
            if (unit->IsMovementAvailable() && unit->IsMoving())
                unit->CharacterAnimator().PlayMovement();
            else
                unit->CharacterAnimator().PlayIdle();
        }
    }
};

} // namespace

// The list order matters: body position before trajectory, movement facing before target facing,
// and all of these before the three systems that update the view objects.
UpdateMovementFeature::UpdateMovementFeature(ISystemFactory& systems) {
    AddSystems<UpdateViewPositionByPhysicObjectSystem, UpdateViewRotationByPhysicObjectMovementDirectionSystem,
               UpdateViewRotationByAttackingTargetPositionSystem, UpdateViewPositionAndScaleByTrajectorySystem>(
        systems);
    AddSystems<UpdateTransformPositionByViewPositionSystem, UpdateTransformRotationByViewRotationSystem,
               UpdateTransformScaleSystem>(systems);
    AddSystems<UpdateMovementAnimationSystem, UpdateCharacterAnimatorMovement>(systems);
}

} // namespace battle
