#include "battle/model/PhysicsService.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace battle {

GameEntity* CollisionRegistry::Get(int instanceId) const {
    const auto found = _entityByInstanceId.find(instanceId);
    return found != _entityByInstanceId.end() ? found->second : nullptr;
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
    for (const Collider* collider : _overlapHits)
        if (GameEntity* entity = _collisionRegistry.Get(collider->InstanceId()))
            _entities.push_back(entity);
    return _entities;
}

} // namespace battle
