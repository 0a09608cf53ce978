#pragma once

#include "engine/canvas/PointerHandlers.h"

namespace engine {

struct DrawItem;

/// Turns raw input into calls of the pointer handlers under it. It follows one press at a time.
class EventSystem {
public:
    /// Starts listening to input; every canvas sees to that.
    static void Start();

    /// The topmost interface object that catches a pointer at that screen point, or null.
    static SceneObject* Raycast(Vector2 screenPoint);
    /// The same among items that are collected already, which is cheaper for many points.
    static SceneObject* Raycast(const std::vector<DrawItem>& items, Vector2 screenPoint);
    /// The object whose click handlers a tap there would reach, or null.
    static SceneObject* ClickTargetAt(Vector2 screenPoint);

    /// What was pressed last, unless a handler chose otherwise.
    static SceneObject* Selected();
    static void SetSelected(SceneObject* object);
};

} // namespace engine
