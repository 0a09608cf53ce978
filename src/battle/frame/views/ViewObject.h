#pragma once

#include "framework/Prelude.h"

namespace battle {

/// Moves, turns and scales what is drawn of a unit.
class ViewMotionHandler final : public Component {
public:
    Vector3 Position() const { return _moveTarget->Position(); }
    Vector3 Scale() const { return _moveTarget->LocalScale(); }
    void UpdatePosition(Vector3 position) { _moveTarget->SetPosition(position); }
    void UpdateScale(Vector3 scale) { _moveTarget->SetLocalScale(scale); }

    /// Faces the direction along the ground, then tilts toward the camera.
    void UpdateRotation(Vector3 forward);
    void UpdateRotationAngle(float degrees);

private:
    Quaternion ExtraRotation() const { return math::AngleAxis(_rotationAngle, math::Right); }
    Quaternion GetTransformRotation(Quaternion facing) const { return ExtraRotation() * facing; }

    Ref<SceneObject> _moveTarget;
    Ref<SceneObject> _rotationTarget;
    float _rotationAngle = 35;

    FIELDS(_moveTarget, _rotationTarget, _rotationAngle)
};

/// The drawn layer of a view, its "ghost", which follows the entity's body each frame.
class ViewObject final : public Component {
public:
    Vector3 Position() const { return ViewMotionHandler->Position(); }
    Vector3 Scale() const { return ViewMotionHandler->Scale(); }
    void UpdatePosition(Vector3 position) { ViewMotionHandler->UpdatePosition(position); }
    void UpdateScale(Vector3 scale) { ViewMotionHandler->UpdateScale(scale); }
    /// A zero direction keeps the facing.
    void UpdateRotation(Vector3 forward);

    void SetGhostActive(bool isActive) { Object().SetActive(isActive); }
    /// Shows or hides only the model inside it.
    void SetViewActive(bool isActive);

    Ref<battle::ViewMotionHandler> ViewMotionHandler;
    OptionalRef<SceneObject> View;
    bool AlwaysForwardRotation = false;

    FIELDS(ViewMotionHandler, View, AlwaysForwardRotation)
};

} // namespace battle
