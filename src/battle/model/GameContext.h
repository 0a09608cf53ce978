#pragma once

#include "battle/model/GameEntity.h"
#include "engine/ecs/Context.h"

namespace battle {

/// A live view of entities in the order they joined; keep it by value. A loop over it may change anything.
using Group = engine::ecs::Entities<GameEntity>;

/// The battle world. Entities refer to one another by id, and its indices follow those links back.
/// Ask an index again for each use: unlike a group, its answer is not meant to be kept.
class GameContext final : public engine::ecs::ContextOf<GameEntity> {
public:
    GameContext();
    ~GameContext() override;

    /// Null when no entity has the id any more.
    GameEntity* GetEntityWithId(int id) const;

    Group GetEntitiesWithAbilityCastId(int id) const;
    Group GetEntitiesWithAbilityProducerId(int id) const;
    Group GetEntitiesWithApplierProducerLink(int id) const;
    Group GetEntitiesWithApplierStatusLink(int id) const;
    Group GetEntitiesWithProducerId(int id) const;
    Group GetEntitiesWithStatProducerId(int id) const;
    Group GetEntitiesWithZoneProducerId(int id) const;

    Group ProducerAbilities(AbilityType ability, int producerId) const;
    Group MaxTargetStatChanges(Stats stat, int targetId) const;
    Group AdditiveTargetStatChanges(Stats stat, int targetId) const;
    Group ComplexTargetStatChanges(Stats stat, int targetId) const;
    Group MultiplicativeTargetStatChanges(Stats stat, int targetId) const;
    Group TargetStatusesOfType(StatusTypeId statusTypeId, int targetId) const;

private:
    struct Indices;
    std::unique_ptr<Indices> _indices;
};

/// Holds the one battle world of a run. Systems and services are given the `GameContext` instead.
struct Contexts {
    static Contexts& SharedInstance();

    GameContext Game;
};

/// Makes the entities of the battle world.
struct CreateGameEntity {
    /// An entity with nothing but a fresh id, drawn from the hooked `IIdentifierService`.
    static GameEntity& Empty();
};

} // namespace battle
