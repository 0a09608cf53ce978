/*
 * Picks a screen plane for the chosen facing, flips and turns it, and draws the sprite there at
 * its size in units.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

Plane PlaneFor(SpriteFacing facing, const Projection& view, const SceneObject& object) {
    switch (facing) {
    case SpriteFacing::Camera: break;
    case SpriteFacing::Object: return view.PlaneOf(object);
    case SpriteFacing::Ground: {
        Plane plane = view.PlaneOf(object);
        // Swaps the up axis for the forward one, so depth scale stretches the picture.
        plane.Y = view.Direction(object.Forward()) * object.WorldScale().z;
        return plane;
    }
    case SpriteFacing::Heading: {
        const Vector2 heading = view.Direction(object.Forward());
        // A heading to the right, (1, 0), turns the top by -90 degrees.
        return view.Facing(object).Nested({}, Vector2(1), glm::degrees(std::atan2(-heading.x, heading.y)));
    }
    }
    return view.Facing(object);
}

} // namespace

REGISTER_COMPONENT(SpriteRenderer)

void SpriteRenderer::Draw(Painter& painter) const {
    if (!_sprite)
        return;
    const SpriteData& data = _sprite.Data();
    const Vector2 size = data.Size / data.PixelsPerUnit;
    // Negative scales mirror about the origin, where the pivot lies, so flipping does not move the
    // object's point.
    const Plane plane =
        PlaneFor(_facing, painter.View(), Object()).Nested({}, {_flipX ? -1 : 1, _flipY ? -1 : 1}, _angle);
    // For a size of 2 by 4 and a pivot of (0.5, 0), this spans (-1, 0) to (1, 4).
    painter.DrawSprite(_sprite, plane, {-data.Pivot * size, (Vector2(1) - data.Pivot) * size}, CurrentPaint());
}

} // namespace engine
