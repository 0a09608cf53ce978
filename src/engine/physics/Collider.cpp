#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER_COMPONENT(SphereCollider)
REGISTER_COMPONENT(BoxCollider)

bool Shape::Overlaps(const Shape& other) const {
    const float x = std::max(std::abs(Center.x - other.Center.x) - HalfExtents.x - other.HalfExtents.x, 0.0f);
    const float y = std::max(std::abs(Center.y - other.Center.y) - HalfExtents.y - other.HalfExtents.y, 0.0f);
    const float z = std::max(std::abs(Center.z - other.Center.z) - HalfExtents.z - other.HalfExtents.z, 0.0f);
    const float reach = Radius + other.Radius;
    return x * x + y * y + z * z <= reach * reach;
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

Shape SphereCollider::WorldShape() const {
    const Vector3 scale = glm::abs(Object().WorldScale());
    return {.Center = Object().TransformPoint(Center()), .Radius = _radius * std::max({scale.x, scale.y, scale.z})};
}

Shape BoxCollider::WorldShape() const {
    return {.Center = Object().TransformPoint(Center()), .HalfExtents = glm::abs(_size * Object().WorldScale()) * 0.5f};
}

} // namespace engine
