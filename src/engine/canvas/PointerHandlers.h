#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Input.h"

namespace engine {

class SceneObject;

/// Positions are screen pixels.
struct PointerEvent {
    PointerButton Button = PointerButton::Left;
    Vector2 Position;
    Vector2 PressPosition;
    /// The movement since the last event of this drag.
    Vector2 Delta;
    /// What lies under the pointer: the handler's object or a descendant, except in a drag or a release.
    Ref<SceneObject> Target;
};

/// A component derives from the interfaces below to hear of pointers. An event goes to the nearest object, from
/// the one that was hit upward, that has a handler for it. A handler's rectangle is hit even if it draws nothing.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
};

class IPointerClickHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IPointerDownHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Also called, with no click after it, when a drag takes the pointer away.
class IPointerUpHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IPointerEnterHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IDragHandler : public virtual IPointerHandler {
public:
    /// Answer false to pass a drag that is starting on to the ancestors.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler : public virtual IPointerHandler {
public:
    virtual void OnWheel(float notches) = 0;
};

} // namespace engine
