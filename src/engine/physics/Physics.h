#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace engine {

class Collider;

struct RaycastHit {
    Vector3 Point;
    float Distance = 0;
    Collider* Target = nullptr;
};

/// Queries over the enabled colliders whose layer is in a mask. Overlaps come in the order the colliders were enabled.
/// A collider moved through its object, rather than through a `Rigidbody`, is seen there after the next physics pass.
class Physics {
public:
    static constexpr int AllLayers = -1;

    // These replace the contents of `found`.
    static void OverlapSphere(Vector3 center, float radius, int layerMask, std::vector<Collider*>& found);
    static void OverlapBox(Vector3 center, Vector3 halfExtents, int layerMask, std::vector<Collider*>& found);

    /// The nearest surface that the ray enters; a collider around its origin is not hit.
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                             int layerMask = AllLayers);
};

} // namespace engine
