#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A box along the world's axes, grown by a radius: a sphere has only the radius, a box only the half extents.
struct Shape {
    Vector3 Center;
    Vector3 HalfExtents;
    float Radius = 0;

    bool Overlaps(const Shape& other) const;
};

inline bool Shape::Overlaps(const Shape& other) const {
    const float x = std::max(std::abs(Center.x - other.Center.x) - HalfExtents.x - other.HalfExtents.x, 0.0f);
    const float y = std::max(std::abs(Center.y - other.Center.y) - HalfExtents.y - other.HalfExtents.y, 0.0f);
    const float z = std::max(std::abs(Center.z - other.Center.z) - HalfExtents.z - other.HalfExtents.z, 0.0f);
    const float reach = Radius + other.Radius;
    return x * x + y * y + z * z <= reach * reach;
}

/// Makes its object findable by physics queries, on the object's layer, while it is enabled.
class Collider : public Component {
public:
    virtual Shape WorldShape() const = 0;

    /// Unique among living colliders.
    int InstanceId() const { return static_cast<int>(Life().Slot); }
    /// A trigger is found by queries, but neither pushes nor is pushed.
    bool IsTrigger() const { return _isTrigger; }
    Vector3 Center() const { return _center; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Vector3 _center;
    bool _isTrigger = false;

    FIELDS(_center, _isTrigger)
};

class SphereCollider final : public Collider {
public:
    Shape WorldShape() const override;

private:
    float _radius = 0.5f;

    FIELDS_WITH_BASE(Collider, _radius)
};

/// It stays aligned with the world's axes however its object turns.
class BoxCollider final : public Collider {
public:
    Shape WorldShape() const override;
    Vector3 Size() const { return _size; }

private:
    Vector3 _size{1};

    FIELDS_WITH_BASE(Collider, _size)
};

} // namespace engine
