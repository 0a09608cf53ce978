/*
 * Keeps an entity's position together with the one before it, from which the direction of its last
 * move is derived. A virtual body's SetPosition lets NoteMoveTo read the old position before it
 * stores the new one.
 */
#include "battle/model/PhysicObject.h"

#include "framework/Prelude.h"

namespace battle {

void IPhysicObject::PlaceAt(Vector3 position) {
    SetPosition(position);
    // Overwrites what SetPosition may just have noted, so a virtual body placed here has no
    // movement direction until it moves.
    _lastPosition = position;
}

void IPhysicObject::NoteMoveTo(Vector3 position) {
    // Compared with a squared length, so steps shorter than about 0.00001 leave the last position
    // alone.
    constexpr float SmallestSqrMove = 9.9999994e-11f;
    const Vector3 current = Position();
    if (math::SqrLength(position - current) >= SmallestSqrMove)
        _lastPosition = current;
}

VirtualPhysicObject::VirtualPhysicObject(Vector3 position) {
    SetPosition(position);
}

std::shared_ptr<VirtualPhysicObject> VirtualPhysicObject::At(Vector3 position) {
    return std::make_shared<VirtualPhysicObject>(position);
}

void VirtualPhysicObject::SetPosition(Vector3 position) {
    NoteMoveTo(position);
    _position = position;
}

PhysicObjectHandle::PhysicObjectHandle(Ref<IPhysicObject> sceneBody) : _body(sceneBody) {}

// `_body` is declared before `_owned`, so the raw pointer is read before the move empties `body`.
PhysicObjectHandle::PhysicObjectHandle(std::shared_ptr<VirtualPhysicObject> body)
    : _body(body.get()), _owned(std::move(body)) {}

IPhysicObject& PhysicObjectHandle::operator*() const {
    return *_body;
}

} // namespace battle
