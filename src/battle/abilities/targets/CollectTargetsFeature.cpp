/*
 * Runs the touch detection of one step in a fixed order. The reached flags are cleared and judged
 * first, from the buffers that the previous step filled; then Casting is reset, the buffers are
 * emptied, and sphere and box queries fill them again with entity ids. The systems hand data to
 * each other only through components, so moving the clearing of the buffers ahead of the reached
 * check would leave that check with nothing to find.
 */
#include "battle/abilities/targets/CollectTargetsFeature.h"

#include "battle/abilities/targets/TargetCollectionEntityExtensions.h"
#include "battle/model/PhysicsService.h"
#include "framework/systems/SystemFactory.h"

namespace battle {
namespace {

using M = GameMatcher;

// Exclusive limit: a distance of 0.2 counts as reached, exactly 0.25 does not.
constexpr float ReachDistance = 0.25f;

// Makes the flag tell the result of one step only; otherwise an entity that arrived once would
// stay reached after its target moved away.
class ClearTargetReachedSystem final : public IExecuteSystem {
public:
    INJECT(ClearTargetReachedSystem(GameContext& game)) : _reached(game.GetGroup(M::TargetReached)) {}

    void Execute() override {
        for (GameEntity& entity : _reached)
            entity.SetTargetReached(false);
    }

private:
    Group _reached;
};

/// Runs before the buffers are refilled, so it judges by what the previous step found.
class SetTargetEntityReachedSystem final : public IExecuteSystem {
public:
    INJECT(SetTargetEntityReachedSystem(GameContext& game))
        : _game(game), _seekers(game.GetGroup(M::AllOf(M::TargetBuffer, M::TargetId))) {}

    // The buffer can name an entity that was destroyed after it was filled, hence the lookup as
    // well.
    void Execute() override {
        for (GameEntity& entity : _seekers)
            if (ContainsId(entity.TargetBuffer(), entity.TargetId()) && _game.GetEntityWithId(entity.TargetId()))
                entity.SetTargetReached();
    }

private:
    GameContext& _game;
    Group _seekers;
};

// Entities with EntityTargetOnly are left out, so here they reach a target only by touching it.
class SetTargetPositionReachedSystem final : public IExecuteSystem {
public:
    INJECT(SetTargetPositionReachedSystem(GameContext& game))
        : _seekers(game.GetGroup(M::AllOf(M::PhysicObject, M::TargetPosition).NoneOf(M::EntityTargetOnly))) {}

    void Execute() override {
        for (GameEntity& entity : _seekers)
            if (glm::distance(entity.Position(), entity.TargetPosition()) < ReachDistance)
                entity.SetTargetReached();
    }

private:
    Group _seekers;
};

// Overwrites any earlier Casting value, so only entities that cast every frame are queried in this
// step.
class SetCastingEntitiesSystem final : public IExecuteSystem {
public:
    INJECT(SetCastingEntitiesSystem(GameContext& game)) : _collectors(game.GetGroup(M::TargetBuffer)) {}

    void Execute() override {
        for (GameEntity& entity : _collectors)
            entity.SetCasting(entity.IsCastEveryFrame());
    }

private:
    Group _collectors;
};

// Also empties the buffers of entities that are not casting, so those keep no ids from an earlier
// step.
class ClerTargetBuffersSystem final : public IExecuteSystem {
public:
    INJECT(ClerTargetBuffersSystem(GameContext& game)) : _collectors(game.GetGroup(M::TargetBuffer)) {}

    void Execute() override {
        for (GameEntity& entity : _collectors)
            entity.TargetBuffer().clear();
    }

private:
    Group _collectors;
};

/// `Shape` is the component that gives the size of the query.
template <GameComponent Shape>
class CastForTargetsSystem final : public IExecuteSystem {
public:
    INJECT(CastForTargetsSystem(GameContext& game, IPhysicsService& physics))
        : _collectors(game.GetGroup(M::AllOf(M::TargetBuffer, M::PhysicObject, M::LayerMask, M::Casting, Shape))),
          _physics(physics) {}

    void Execute() override {
        for (GameEntity& entity : _collectors) {
            for (const GameEntity* found : Query(entity))
                if (found->HasId())
                    entity.TargetBuffer().push_back(found->Id());
            // Set even when nothing was found, so that a finished query can be told from one that
            // has not run.
            entity.SetTargetsCollected();
        }
    }

private:
    const std::vector<GameEntity*>& Query(const GameEntity& entity) {
        if constexpr (Shape == M::HitRadius)
            return _physics.SphereCast(entity.Position(), entity.HitRadius(), entity.LayerMask());
        else
            return _physics.BoxCast(entity.Position(), entity.HitHalfExtents(), entity.LayerMask());
    }

    Group _collectors;
    IPhysicsService& _physics;
};

using CastForSphereTargetsSystem = CastForTargetsSystem<M::HitRadius>;
using CastForRectangleTargetsSystem = CastForTargetsSystem<M::HitHalfExtents>;

} // namespace

CollectTargetsFeature::CollectTargetsFeature(ISystemFactory& systems) {
    AddSystems<ClearTargetReachedSystem, SetTargetEntityReachedSystem, SetTargetPositionReachedSystem,
               SetCastingEntitiesSystem, ClerTargetBuffersSystem, CastForSphereTargetsSystem,
               CastForRectangleTargetsSystem>(systems);
}

} // namespace battle
