/*
 * Moves a body either at once or by leaving a target that the physics pass applies through
 * `SetPosition`.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER_COMPONENT(Rigidbody)

Vector3 Rigidbody::Position() const {
    return Object().Position();
}

void Rigidbody::SetPosition(Vector3 position) {
    _pending.reset();
    Object().SetPosition(position);
    PhysicsWorld::Current().Invalidate();
}

void Rigidbody::MovePosition(Vector3 position) {
    if (_isHeightFrozen)
        position.y = Position().y;
    // While a move is pending, another call only replaces its target, without scheduling the body
    // again.
    if (!_pending)
        PhysicsWorld::Current().ScheduleMove(*this);
    _pending = position;
}

} // namespace engine
