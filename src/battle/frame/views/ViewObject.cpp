/*
 * Turns a unit's drawn part along the ground, with ViewObject choosing or rejecting the direction
 * before the motion handler applies it.
 */
#include "battle/frame/views/ViewObject.h"

#include "battle/frame/views/Registrars.h"

namespace battle {

REGISTER_COMPONENT(ViewMotionHandler)
REGISTER_COMPONENT(ViewObject)
DEFINE_REGISTRAR(ViewObjectRegistrar, ViewObject, battle::ViewObject, ViewObject)
DEFINE_REGISTRAR(ArmamentSpawnPositionRegistrar, ArmamentSpawnTransform, SceneObject, ArmamentSpawnPosition)

void ViewMotionHandler::UpdateRotation(Vector3 forward) {
    // Height is dropped, so (1, 5, 0) faces the same way as (1, 0, 0).
    _rotationTarget->SetRotation(GetTransformRotation(math::LookRotation({forward.x, 0, forward.z})));
}

void ViewMotionHandler::UpdateRotationAngle(float degrees) {
    UpdateRotation(math::AngleAxis(degrees, math::Up) * math::Forward);
}

void ViewObject::UpdateRotation(Vector3 forward) {
    if (AlwaysForwardRotation)
        forward = -math::Forward;
    // A vertical direction such as (0, 5, 0) has no ground part to face, so it is ignored.
    if (math::Normalized(Vector2(forward.x, forward.z)) != Vector2())
        ViewMotionHandler->UpdateRotation(forward);
}

void ViewObject::SetViewActive(bool isActive) {
    if (View)
        View->SetActive(isActive);
}

} // namespace battle
