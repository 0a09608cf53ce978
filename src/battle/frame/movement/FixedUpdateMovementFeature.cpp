/*
 * Moves units and projectiles by one fixed step. It first decides who may move and toward which
 * point, then lets a chain of steering rules choose a direction, and then applies speed, jumps and
 * the limits of the field. The rules share the DirectionProcessed flag: a mover that one rule has
 * claimed drops out of the groups of the later ones. The order of registration is therefore the
 * priority of the rules.
 */
#include "battle/frame/movement/FixedUpdateMovementFeature.h"

#include "battle/effects/JumpData.h"
#include "battle/effects/TrajectoryPresets.h"
#include "battle/frame/presets/StaticDataService.h"
#include "engine/core/Noise.h"
#include "framework/systems/SystemFactory.h"
#include "framework/time/ITimeService.h"

namespace battle {

namespace {

// The common condition of the movement groups: permission to move and the wish to move are
// separate flags, and both must be set.
Matcher Movers() {
    return GameMatcher::AllOf(GameMatcher::MovementAvailable, GameMatcher::Moving);
}

/// The steering rules form a chain: the first that claims a mover decides its direction for the step.
Matcher Unsteered() {
    return Movers().AllOf(GameMatcher::PhysicObject).NoneOf(GameMatcher::DirectionProcessed);
}

// Normalizing keeps the distance to the target out of the speed: (3, 0, 4) becomes (0.6, 0, 0.8).
// Setting the flag claims the mover for this step.
void Steer(GameEntity& mover, Vector3 direction) {
    mover.ReplaceDirection(math::Normalized(direction)).SetDirectionProcessed();
}

// Empty when the id finds no entity or when the target has no physics object, so callers can leave
// the mover as it is.
std::optional<Vector3> PositionOfTarget(const GameContext& game, const GameEntity& mover) {
    const GameEntity* target = game.GetEntityWithId(mover.TargetId());
    return target && target->HasPhysicObject() ? std::optional(target->Position()) : std::nullopt;
}

class SetMovementAvailableOnTargetReachedSystem final : public IExecuteSystem {
public:
    INJECT(SetMovementAvailableOnTargetReachedSystem(GameContext& game))
        : _units(game.GetGroup(GameMatcher::AllOf(GameMatcher::StopOnTargetReach).NoneOf(GameMatcher::Dead))) {}

    // Written in both directions on each step, so a unit whose target gets out of reach again may
    // walk on.
    void Execute() override {
        for (GameEntity& unit : _units)
            unit.SetMovementAvailable(!unit.IsTargetReached());
    }

private:
    Group _units;
};

/// A mover whose target is gone keeps heading for where it last was.
class SetMoveTargetPositionByTargetEntitySystem final : public IExecuteSystem {
public:
    INJECT(SetMoveTargetPositionByTargetEntitySystem(GameContext& game))
        : _game(game), _movers(game.GetGroup(Movers().AllOf(GameMatcher::TargetId))) {}

    void Execute() override {
        for (GameEntity& mover : _movers)
            if (const std::optional<Vector3> target = PositionOfTarget(_game, mover))
                mover.ReplaceMoveTargetPosition(*target);
    }

private:
    GameContext& _game;
    Group _movers;
};

class SetMoveTargetPositionByTargetPositionSystem final : public IExecuteSystem {
public:
    INJECT(SetMoveTargetPositionByTargetPositionSystem(GameContext& game))
        : _movers(game.GetGroup(Movers().AllOf(GameMatcher::TargetPosition))) {}

    void Execute() override {
        // Comes after the rule for target entities, so for a mover with both, the explicit
        // position wins.
        for (GameEntity& mover : _movers)
            mover.ReplaceMoveTargetPosition(mover.TargetPosition());
    }

private:
    Group _movers;
};

/// Keeps the direction given at the launch.
class SetDirectionByStartTargetDirectionTrajectorySystem final : public IExecuteSystem {
public:
    INJECT(SetDirectionByStartTargetDirectionTrajectorySystem(GameContext& game))
        : _movers(game.GetGroup(Unsteered().AllOf(GameMatcher::StartTargetDirectionTrajectory))) {}

    void Execute() override {
        // The direction is left untouched; the flag alone keeps the later rules from replacing it.
        for (GameEntity& mover : _movers)
            mover.SetDirectionProcessed();
    }

private:
    Group _movers;
};

/// A vortex wanders up the field on a path of its own, drawn back toward the centre line.
class SetDirectionByVortexTrajectorySystem final : public IExecuteSystem {
public:
    INJECT(SetDirectionByVortexTrajectorySystem(GameContext& game, IStaticDataService& staticData))
        : _vortexes(game.GetGroup(Unsteered().AllOf(GameMatcher::VortexTrajectory))), _staticData(staticData) {}

    void Execute() override {
        for (GameEntity& vortex : _vortexes) {
            const VortexTrajectoryPreset& preset = _staticData.VortexTrajectoryPreset();
            const float time = static_cast<float>(Time::Elapsed()) * preset.ChaosSpeed;
            // The id picks a separate strip of noise for each vortex, so that they do not wander
            // in unison. The remainder keeps the seed below 1000: id 10 gives 1234.56, hence
            // 234.56.
            const float seed = std::fmod(static_cast<float>(vortex.Id()) * 123.456f, 1000.0f);
            const float offset = (math::PerlinNoise(seed, time) - 0.5f) * preset.ChaosStrength;
            // Blends the wandering angle with the angle back to x = 0. With noise 0.75 and
            // strength 4 the offset is 1, or 45 degrees; at x = 1 the pull is -45 degrees, and a
            // factor of 0.25 gives 22.5. An arctangent stays within 90 degrees either way, so with
            // a factor from 0 to 1 the vortex keeps moving toward greater z.
            const float angle = math::Lerp(std::atan(offset), std::atan(-vortex.Position().x), preset.CenterFactor);
            Steer(vortex, {std::sin(angle), 0, std::cos(angle)});
        }
    }

private:
    Group _vortexes;
    IStaticDataService& _staticData;
};

/// Walks straight down the field instead of toward the middle of a wide target.
class SetPerpendicularDirectionByTargetSystem final : public IExecuteSystem {
public:
    INJECT(SetPerpendicularDirectionByTargetSystem(GameContext& game))
        : _game(game),
          _movers(game.GetGroup(Unsteered()
                                    .AllOf(GameMatcher::PerpendicularTargetMoving, GameMatcher::TargetId)
                                    .NoneOf(GameMatcher::TrajectoryData))) {}

    void Execute() override {
        for (GameEntity& mover : _movers)
            if (const std::optional<Vector3> target = PositionOfTarget(_game, mover))
                Steer(mover, {0, 0, target->z - mover.Position().z});
    }

private:
    GameContext& _game;
    Group _movers;
};

class SetDirectionByMoveTargetPositionSystem final : public IExecuteSystem {
public:
    INJECT(SetDirectionByMoveTargetPositionSystem(GameContext& game))
        : _movers(game.GetGroup(Unsteered().AllOf(GameMatcher::MoveTargetPosition))) {}

    void Execute() override {
        // The last rule of the chain, for movers that no earlier one has claimed.
        for (GameEntity& mover : _movers)
            Steer(mover, mover.MoveTargetPosition() - mover.Position());
    }

private:
    Group _movers;
};

class CleanupProcessedDirections final : public ICleanupSystem {
public:
    INJECT(CleanupProcessedDirections(GameContext& game)) : _steered(game.GetGroup(GameMatcher::DirectionProcessed)) {}

    // Releases the claims so that the next step steers afresh. If the flag stayed, a mover would
    // keep its first direction for good.
    void Cleanup() override {
        for (GameEntity& mover : _steered)
            mover.SetDirectionProcessed(false);
    }

private:
    Group _steered;
};

class DirectionMoveSystem final : public IExecuteSystem {
public:
    INJECT(DirectionMoveSystem(GameContext& game, ITimeService& time))
        : _movers(game.GetGroup(Movers().AllOf(GameMatcher::PhysicObject, GameMatcher::Direction, GameMatcher::Speed))),
          _time(time) {}

    // The direction is kept on the entity, so a mover that no rule steered goes on along its
    // former one. At speed 5 and a step of 0.02 seconds it advances 0.1.
    void Execute() override {
        const float seconds = _time.FixedDeltaTime();
        for (GameEntity& mover : _movers)
            mover.PhysicObject().UpdatePosition(mover.Position() + mover.Direction() * mover.Speed() * seconds);
    }

private:
    Group _movers;
    ITimeService& _time;
};

class JumpMoveSystem final : public IExecuteSystem {
public:
    INJECT(JumpMoveSystem(GameContext& game, ITimeService& time))
        : _jumpers(game.GetGroup(GameMatcher::AllOf(GameMatcher::PhysicObject, GameMatcher::JumpData))), _time(time) {}

    void Execute() override {
        for (GameEntity& jumper : _jumpers) {
            JumpData& jump = jumper.JumpData();
            jump.DurationLeft -= _time.DeltaTime();
            // The share of the jump that is done: with a duration of 2 and 0.5 left it is 0.75. A
            // jump without duration counts as finished at once, which also avoids dividing by
            // zero.
            const float t = jump.Duration > 0 ? math::Clamp01(1 - jump.DurationLeft / jump.Duration) : 1;

            // Worked out from the start of the jump and not from the last position, so errors do
            // not add up. The x borders are applied to the path, while z is left free.
            Vector3 position = jump.StartPosition + jump.Direction * jump.Length * t;
            position.x = math::Clamp(position.x, jump.XBorders.x, jump.XBorders.y);
            // Replaces any height that the direction brought in, so the curve alone shapes the arc
            // above the start.
            position.y = jump.StartPosition.y + jump.YAnimation.Evaluate(t) * jump.Height;
            jumper.PhysicObject().UpdatePosition(position);
            // Based on the scale at the start, so the factor does not compound from step to step.
            jumper.ReplaceScale(jump.StartScale * jump.ScaleAnimation.Evaluate(t) * jump.Scale);

            // The data goes only after the final position and scale have been applied, and its
            // removal ends the jump.
            if (math::Approximately(t, 1))
                jumper.RemoveJumpData();
        }
    }

private:
    Group _jumpers;
    ITimeService& _time;
};

class ClampEnemyPositionInVisibleAreaSystem final : public IExecuteSystem {
public:
    INJECT(ClampEnemyPositionInVisibleAreaSystem(GameContext& game))
        : _enemies(game.GetGroup(GameMatcher::AllOf(GameMatcher::PhysicObject, GameMatcher::Enemy))) {}

    void Execute() override {
        for (GameEntity& enemy : _enemies) {
            // A rigid body has not made this step's move yet; clamping where it stands would undo that move.
            IPhysicObject& body = enemy.PhysicObject();
            const Vector3 next = body.PendingPosition();
            // Height is passed through unchanged: (12, 1, -3) becomes (10, 1, -3).
            body.UpdatePosition({Clamp(next.x), next.y, Clamp(next.z)});
        }
    }

private:
    /// The least and the greatest x and z of the play square.
    static constexpr Vector2 _clampArea{-10, 10};

    static float Clamp(float coordinate) { return math::Clamp(coordinate, _clampArea.x, _clampArea.y); }

    Group _enemies;
};

} // namespace

FixedUpdateMovementFeature::FixedUpdateMovementFeature(ISystemFactory& systems) {
    // Availability comes first because the two target rules select only movers that are allowed to
    // move.
    AddSystems<SetMovementAvailableOnTargetReachedSystem, SetMoveTargetPositionByTargetEntitySystem,
               SetMoveTargetPositionByTargetPositionSystem>(systems);
    // From the most particular rule to the most general. Moving the last one up would let it claim
    // movers that have a trajectory of their own.
    AddSystems<SetDirectionByStartTargetDirectionTrajectorySystem, SetDirectionByVortexTrajectorySystem,
               SetPerpendicularDirectionByTargetSystem, SetDirectionByMoveTargetPositionSystem,
               CleanupProcessedDirections>(systems);
    // Clamping comes last so that it covers both ordinary moves and jumps.
    AddSystems<DirectionMoveSystem, JumpMoveSystem, ClampEnemyPositionInVisibleAreaSystem>(systems);
}

} // namespace battle
