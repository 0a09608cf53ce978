/*
 * Keeps colliders listed in the physics world while they are enabled, and works out their shapes
 * in world space from the object's transform.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER_COMPONENT(SphereCollider)
REGISTER_COMPONENT(BoxCollider)

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

Shape SphereCollider::WorldShape() const {
    // A shape has one radius, so the largest axis counts: scale (1, -3, 2) with radius 0.5 gives
    // 1.5.
    const Vector3 scale = glm::abs(Object().WorldScale());
    return {.Center = Object().TransformPoint(Center()), .Radius = _radius * std::max({scale.x, scale.y, scale.z})};
}

Shape BoxCollider::WorldShape() const {
    return {.Center = Object().TransformPoint(Center()), .HalfExtents = glm::abs(_size * Object().WorldScale()) * 0.5f};
}

} // namespace engine
