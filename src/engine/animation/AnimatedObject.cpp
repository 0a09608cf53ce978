/*
 * Puts animated values on top of a scene object's rest pose. The animator calls Clear, Set and
 * then Apply for each pose, and Apply mixes from the values that BeginBlend kept.
 */
#include "engine/animation/AnimatedObject.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace engine {

using enum AnimatedProperty;

AnimatedObject::AnimatedObject(SceneObject& object) : _object(object), _restRotation(object.LocalRotation()) {
    // Scales multiply the rest pose, so they rest at 1, while offsets and degrees add to it and
    // rest at 0.
    _rest[Index(AnimatedProperty::Scale)] = _rest[Index(ScaleX)] = _rest[Index(ScaleY)] = 1;
    _rest[Index(Active)] = object.IsActiveSelf() ? 1 : 0;
    _shown = _rest;
}

void AnimatedObject::Animate(AnimatedProperty property) {
    _isAnimated[Index(property)] = true;
    if (property == Alpha)
        _rest[Index(Alpha)] = _shown[Index(Alpha)] = tweens::AlphaOf(*_object);
}

void AnimatedObject::Apply(float weight) {
    SceneObject* object = _object.Get();
    if (!object)
        return;
    for (size_t i = 0; i < PropertyCount; ++i)
        _shown[i] = weight < 1 ? math::Lerp(_blendStart[i], _wanted[i], weight) : _wanted[i];

    if (IsAnimated(X) || IsAnimated(Y) || IsAnimated(Z))
        Move(*object);
    if (IsAnimated(AnimatedProperty::Scale) || IsAnimated(ScaleX) || IsAnimated(ScaleY))
        Scale(*object);
    // Turning from the rotation taken at construction keeps repeated calls from adding up.
    if (IsAnimated(Rotation))
        object->SetLocalRotation(_restRotation * math::AngleAxis(Shown(Rotation), math::Forward));
    if (IsAnimated(Alpha))
        tweens::SetAlpha(*object, Shown(Alpha));
    if (IsAnimated(Active))
        object->SetActive(Shown(Active) > 0.5f);
}

void AnimatedObject::Move(SceneObject& object) {
    // A rectangle moves from its anchor, so that it still follows a change of the screen's size.
    const auto position = [&] {
        return object.IsRect() ? Vector3(object.AnchoredPosition(), 0) : object.LocalPosition();
    };
    // Nothing is written before the first call, so that call takes the rest position. With a rest
    // of 10 and an offset of 3 it writes 13; if other code then sets 20, the next write is 23.
    if (_writtenPosition != position())
        _restPosition = position();
    const Vector3 moved = _restPosition + Vector3(Shown(X), Shown(Y), Shown(Z));
    if (object.IsRect())
        object.SetAnchoredPosition(moved);
    else
        object.SetLocalPosition(moved);
    // Read back instead of copied from `moved`, because a rectangle drops the z offset and would
    // otherwise seem to have been moved by other code.
    _writtenPosition = position();
}

void AnimatedObject::Scale(SceneObject& object) {
    if (_writtenScale != object.LocalScale())
        _restScale = object.LocalScale();
    _writtenScale = _restScale * Shown(AnimatedProperty::Scale) * Vector3(Shown(ScaleX), Shown(ScaleY), 1);
    object.SetLocalScale(*_writtenScale);
}

} // namespace engine
