#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace engine {

class SceneObject;

/// A flat coordinate system as it lies on the screen.
struct Plane {
    Vector2 Origin;
    Vector2 X{1, 0};
    Vector2 Y{0, 1};

    Vector2 operator()(Vector2 local) const { return Origin + X * local.x + Y * local.y; }
    /// None when the plane is squashed to a line.
    std::optional<Vector2> ToLocal(Vector2 screen) const;
    /// Screen pixels for one unit along each axis.
    Vector2 Scale() const { return {glm::length(X), glm::length(Y)}; }
    Rect Bounds(const Rect& local) const;
    /// The system at `offset` inside this one, scaled and then turned anticlockwise.
    Plane Nested(Vector2 offset, Vector2 scale = Vector2(1), float degrees = 0) const;
};

/// Takes world points to screen pixels. The default is that of a screen canvas, where the two are the same.
struct Projection {
    Vector3 Right = math::Right;
    Vector3 Up = math::Up;
    float PixelsPerUnit = 1;
    Vector2 Offset;

    Vector2 operator()(Vector3 world) const { return Offset + Direction(world); }
    Vector2 Direction(Vector3 world) const {
        return Vector2(glm::dot(world, Right), glm::dot(world, Up)) * PixelsPerUnit;
    }

    /// The object's own x-y plane.
    Plane PlaneOf(const SceneObject& object) const;
    /// A plane that faces the viewer at the object's place, with its scale and without its rotation.
    Plane Facing(const SceneObject& object) const;
};

} // namespace engine
