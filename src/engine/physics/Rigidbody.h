#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {

/// Makes the colliders on and below its object solid to other bodies: overlapping bodies push each other apart along
/// the ground. There are no forces, so a body never drifts. A kinematic one, such as a wall, does not give way.
class Rigidbody final : public Component {
public:
    Vector3 Position() const;
    /// Places it at once, dropping a pending move.
    void SetPosition(Vector3 position);
    /// Moves it in the physics pass that follows this fixed step.
    void MovePosition(Vector3 position);
    /// Where the pending move leads, or where it is.
    Vector3 PendingPosition() const { return _pending ? *_pending : Position(); }

    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic) { _isKinematic = isKinematic; }
    /// From now on its moves keep its height.
    void FreezeVerticalPosition() { _isHeightFrozen = true; }

private:
    friend class PhysicsWorld;

    void OnDisable() override { _pending.reset(); }

    bool _isKinematic = false;
    bool _isHeightFrozen = false;
    std::optional<Vector3> _pending;

    FIELDS(_isKinematic)
};

} // namespace engine
