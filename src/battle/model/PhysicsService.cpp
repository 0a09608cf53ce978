/*
 * Turns the colliders touched by a volume into the entities they belong to. A cast fills one hit
 * buffer, looks up each collider's instance id in the registry and gathers the entities in a
 * second buffer, which it returns by reference. Sphere and box casts share both buffers.
 */
#include "battle/model/PhysicsService.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace battle {

void CollisionRegistry::Register(int instanceId, GameEntity& entity) {
    const auto index = static_cast<size_t>(instanceId);
    // With 3 entries, id 7 grows the list to 8 and leaves 3 to 6 null.
    if (index >= _entityByInstanceId.size())
        _entityByInstanceId.resize(index + 1);
    _entityByInstanceId[index] = &entity;
}

void CollisionRegistry::Unregister(int instanceId) {
    if (const auto index = static_cast<size_t>(instanceId); index < _entityByInstanceId.size())
        _entityByInstanceId[index] = nullptr;
}

GameEntity* CollisionRegistry::Get(int instanceId) const {
    // A negative id becomes a huge index here and so reads as unregistered.
    const auto index = static_cast<size_t>(instanceId);
    return index < _entityByInstanceId.size() ? _entityByInstanceId[index] : nullptr;
}

const std::vector<GameEntity*>& PhysicsService::SphereCast(Vector3 position, float radius, int layerMask) {
    Physics::OverlapSphere(position, radius, layerMask, _overlapHits);
    return EntitiesOfHits();
}

const std::vector<GameEntity*>& PhysicsService::BoxCast(Vector3 position, Vector3 halfExtents, int layerMask) {
    Physics::OverlapBox(position, halfExtents, layerMask, _overlapHits);
    return EntitiesOfHits();
}

const std::vector<GameEntity*>& PhysicsService::EntitiesOfHits() {
    _entities.clear();
    // Colliders without an entity are dropped, so the answer can be shorter than the list of hits.
    for (const Collider* collider : _overlapHits)
        if (GameEntity* entity = _collisionRegistry.Get(collider->InstanceId()))
            _entities.push_back(entity);
    return _entities;
}

} // namespace battle
