/*
 * Answers overlap and ray queries from the entries of `PhysicsWorld`. Overlaps copy out the
 * colliders found; a ray first collects the entries that meet a box around its whole length, then
 * intersects each one and keeps the nearest.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Both give the distance along a unit direction at which the ray enters, which is negative behind its origin.

std::optional<float> EnterSphere(Vector3 toCenter, Vector3 direction, float radius) {
    const float along = glm::dot(toCenter, direction);
    // Squared radius less the squared distance from the centre to the ray's line; negative means a
    // miss. A centre 5 ahead with radius 1 gives 1, so the ray enters at 4.
    const float sqrHalfChord = radius * radius - (math::SqrLength(toCenter) - along * along);
    return sqrHalfChord >= 0 ? std::optional(along - std::sqrt(sqrHalfChord)) : std::nullopt;
}

std::optional<float> EnterBox(Vector3 toCenter, Vector3 direction, Vector3 halfExtents) {
    float enter = std::numeric_limits<float>::lowest();
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, and dividing would give infinities or
        // NaN, so it only has to lie between them.
        if (direction[axis] == 0) {
            if (std::abs(toCenter[axis]) > halfExtents[axis])
                return std::nullopt;
            continue;
        }
        const float low = (toCenter[axis] - halfExtents[axis]) / direction[axis];
        const float high = (toCenter[axis] + halfExtents[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        exit = std::min(exit, std::max(low, high));
    }
    // The ray is inside only while it is between all three pairs of faces, so the last entry must
    // not come after the first exit.
    return enter <= exit ? std::optional(enter) : std::nullopt;
}

void Overlap(const Shape& shape, int layerMask, std::vector<Collider*>& found) {
    found.clear();
    for (const PhysicsWorld::Entry* entry : PhysicsWorld::Current().Overlapping(shape, layerMask))
        found.push_back(entry->Source);
}

} // namespace

void Physics::OverlapSphere(Vector3 center, float radius, int layerMask, std::vector<Collider*>& found) {
    Overlap({.Center = center, .Radius = std::max(radius, 0.0f)}, layerMask, found);
}

void Physics::OverlapBox(Vector3 center, Vector3 halfExtents, int layerMask, std::vector<Collider*>& found) {
    Overlap({.Center = center, .HalfExtents = glm::abs(halfExtents)}, layerMask, found);
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    direction = math::Normalized(direction);
    if (direction == Vector3())
        return std::nullopt;

    const Vector3 halfRay = direction * (maxDistance * 0.5f);
    const Shape bounds{.Center = origin + halfRay, .HalfExtents = glm::abs(halfRay)};
    std::optional<RaycastHit> nearest;
    for (const PhysicsWorld::Entry* entry : PhysicsWorld::Current().Overlapping(bounds, layerMask)) {
        const Shape& shape = entry->Volume;
        const std::optional<float> distance = shape.Radius > 0
                                                  ? EnterSphere(shape.Center - origin, direction, shape.Radius)
                                                  : EnterBox(shape.Center - origin, direction, shape.HalfExtents);
        // A negative distance means that the origin is inside the shape or past it. On a tie the
        // collider enabled first stays.
        if (distance && *distance >= 0 && *distance <= maxDistance && (!nearest || *distance < nearest->Distance))
            nearest = RaycastHit{origin + direction * *distance, *distance, entry->Source};
    }
    return nearest;
}

} // namespace engine
