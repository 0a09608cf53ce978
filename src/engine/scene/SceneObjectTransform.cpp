/*
 * Computes where objects lie in the world and how interface rectangles follow their parents.
 * Setters change local values and call `Invalidate`; `World` recomputes a stale placement on
 * demand, parents first, and caches it. For a rectangle, x and y come from its layout, so they
 * shift with the parent's size and pivot.
 */
#include "engine/scene/SceneObject.h"

#include <glm/common.hpp>

namespace engine {

const SceneObject::Placement& SceneObject::World() const {
    if (_isWorldStale) {
        const Placement outer = _parent ? _parent->World() : Placement();
        // With the parent at 10, scale 2 and no rotation, a local position of 3 lands at 16.
        _world.Position = outer.Position + outer.Rotation * (outer.Scale * LocalPosition());
        _world.Rotation = outer.Rotation * _localRotation;
        _world.Scale = outer.Scale * _localScale;
        // Sizes leave scale out. Anchors 0 and 1 in a parent 800 wide with a `SizeDelta` of -20
        // give 780.
        _world.Size = _isRect ? outer.Size * (_layout.AnchorMax - _layout.AnchorMin) + _layout.SizeDelta : Vector2();
        _isWorldStale = false;
    }
    return _world;
}

void SceneObject::Invalidate() {
    // The descendants of a stale object are always stale.
    if (std::exchange(_isWorldStale, true))
        return;
    for (SceneObject* child : _children)
        child->Invalidate();
}

Vector2 SceneObject::ParentSize() const {
    return _parent ? _parent->Size() : Vector2();
}

Vector2 SceneObject::AnchorPoint() const {
    const Vector2 fraction = _layout.AnchorMin + (_layout.AnchorMax - _layout.AnchorMin) * _layout.Pivot;
    // Measured from the parent's pivot, where its local space has its origin. In a parent 200 wide
    // with pivot 0.5, anchors at 1 give 100.
    return _parent ? ParentSize() * (fraction - _parent->_layout.Pivot) : Vector2();
}

Vector3 SceneObject::LocalPosition() const {
    return _isRect ? Vector3(AnchorPoint() + _layout.AnchoredPosition, _localPosition.z) : _localPosition;
}

void SceneObject::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    // The layout decides x and y, so the position is stored as an offset: 130 with the anchor
    // point at 100 becomes 30.
    if (_isRect)
        _layout.AnchoredPosition = Vector2(position) - AnchorPoint();
    Invalidate();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation;
    Invalidate();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    Invalidate();
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation away.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vector3 SceneObject::TransformPoint(Vector3 local) const {
    const Placement& world = World();
    return world.Position + world.Rotation * (world.Scale * local);
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    const Placement& own = World();
    // Undoes `TransformPoint` in reverse order: position, rotation, then scale. An axis scaled to
    // zero has no inverse and gives 0.
    Vector3 local = glm::conjugate(own.Rotation) * (world - own.Position);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = own.Scale[axis] != 0 ? local[axis] / own.Scale[axis] : 0;
    return local;
}

void SceneObject::SetLayout(const RectLayout& layout) {
    // An equal layout spares the subtree a recomputation, but the first one must pass even if
    // equal, to make the object a rectangle.
    if (_isRect && layout == _layout)
        return;
    _isRect = true;
    _layout = layout;
    Invalidate();
}

void SceneObject::SetAnchors(Vector2 min, Vector2 max) {
    RectLayout layout = _layout;
    layout.AnchorMin = min;
    layout.AnchorMax = max;
    SetLayout(layout);
}

void SceneObject::SetPivot(Vector2 pivot) {
    RectLayout layout = _layout;
    layout.Pivot = pivot;
    SetLayout(layout);
}

void SceneObject::SetAnchoredPosition(Vector2 position) {
    RectLayout layout = _layout;
    layout.AnchoredPosition = position;
    SetLayout(layout);
}

void SceneObject::SetSizeDelta(Vector2 sizeDelta) {
    RectLayout layout = _layout;
    layout.SizeDelta = sizeDelta;
    SetLayout(layout);
}

void SceneObject::SetSize(Vector2 size) {
    // The size formula of `World` solved for `SizeDelta`: 150 wanted across anchors that span 200
    // gives -50.
    SetSizeDelta(size - ParentSize() * (_layout.AnchorMax - _layout.AnchorMin));
}

Rect SceneObject::LocalRect() const {
    // The pivot is the origin: width 100 with pivot 0.25 runs from -25 to 75.
    const Vector2 min = -_layout.Pivot * Size();
    return {min, min + Size()};
}

Rect SceneObject::WorldRect() const {
    const Rect local = LocalRect();
    const Vector2 first(TransformPoint(Vector3(local.Min, 0)));
    Rect bounds{first, first};
    // Under rotation any of the four corners may be the outermost.
    for (const Vector2& corner : {local.Max, Vector2(local.Min.x, local.Max.y), Vector2(local.Max.x, local.Min.y)}) {
        const Vector2 point(TransformPoint(Vector3(corner, 0)));
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    }
    return bounds;
}

} // namespace engine
