/*
 * Carries points, boxes and nested systems through a plane made of an origin and two axis vectors,
 * and builds such planes from an object's transform.
 */
#include "engine/render/Projection.h"

#include "engine/scene/SceneObject.h"

namespace engine {

std::optional<Vector2> Plane::ToLocal(Vector2 screen) const {
    const float area = X.x * Y.y - X.y * Y.x;
    if (area == 0)
        return std::nullopt;
    const Vector2 offset = screen - Origin;
    // Solves for both coordinates by cross products: with axes (2, 0) and (0, 4), an offset of (2,
    // 2) gives (1, 0.5).
    return Vector2(offset.x * Y.y - offset.y * Y.x, offset.y * X.x - offset.x * X.y) / area;
}

Rect Plane::Bounds(const Rect& local) const {
    const Vector2 center = (*this)(local.Center());
    // Absolute values keep the box upright and its corners in order when the axes are turned or
    // mirrored.
    const Vector2 reach = (glm::abs(X * local.Size().x) + glm::abs(Y * local.Size().y)) * 0.5f;
    return {center - reach, center + reach};
}

Plane Plane::Nested(Vector2 offset, Vector2 scale, float degrees) const {
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    // The offset is in this plane's units, untouched by the new scale, which applies along the
    // turned axes.
    return {(*this)(offset), (X * cos + Y * sin) * scale.x, (Y * cos - X * sin) * scale.y};
}

Plane Projection::PlaneOf(const SceneObject& object) const {
    const Quaternion rotation = object.Rotation();
    const Vector3 scale = object.WorldScale();
    return {(*this)(object.Position()), Direction(rotation * math::Right) * scale.x,
            Direction(rotation * math::Up) * scale.y};
}

Plane Projection::Facing(const SceneObject& object) const {
    const Vector3 scale = object.WorldScale() * PixelsPerUnit;
    return {(*this)(object.Position()), {scale.x, 0}, {0, scale.y}};
}

} // namespace engine
