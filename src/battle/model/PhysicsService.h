#pragma once

#include "framework/Prelude.h"

#include <vector>

namespace engine {
class Collider;
}

namespace battle {

class GameEntity;

/// Remembers which entity each collider belongs to. Views fill it while they are bound.
class ICollisionRegistry {
public:
    virtual ~ICollisionRegistry() = default;
    virtual void Register(int instanceId, GameEntity& entity) = 0;
    virtual void Unregister(int instanceId) = 0;
    /// Null for a collider of the scenery.
    virtual GameEntity* Get(int instanceId) const = 0;
};

class CollisionRegistry final : public ICollisionRegistry {
public:
    void Register(int instanceId, GameEntity& entity) override;
    void Unregister(int instanceId) override;
    GameEntity* Get(int instanceId) const override;

private:
    /// Instance ids are small and reused, so a list indexed by them stays short; a gap holds null.
    std::vector<GameEntity*> _entityByInstanceId;
};

/// Finds the entities whose colliders touch a volume, once for each collider. An answer is valid until the next cast.
class IPhysicsService {
public:
    virtual ~IPhysicsService() = default;
    virtual const std::vector<GameEntity*>& SphereCast(Vector3 position, float radius, int layerMask) = 0;
    virtual const std::vector<GameEntity*>& BoxCast(Vector3 position, Vector3 halfExtents, int layerMask) = 0;
};

class PhysicsService final : public IPhysicsService {
public:
    INJECT(PhysicsService(ICollisionRegistry& collisionRegistry)) : _collisionRegistry(collisionRegistry) {}

    const std::vector<GameEntity*>& SphereCast(Vector3 position, float radius, int layerMask) override;
    const std::vector<GameEntity*>& BoxCast(Vector3 position, Vector3 halfExtents, int layerMask) override;

private:
    const std::vector<GameEntity*>& EntitiesOfHits();

    ICollisionRegistry& _collisionRegistry;
    std::vector<Collider*> _overlapHits;
    std::vector<GameEntity*> _entities;
};

} // namespace battle
