#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// `Camera` stands upright on the screen. `Ground` lies in the object's x-z plane, its top toward +z. `Object` lies
/// in its x-y plane. `Heading` faces the camera with its top turned the way the object's forward axis appears.
enum class SpriteFacing { Camera, Ground, Object, Heading };
DESCRIBE_ENUM(SpriteFacing, Camera, Ground, Object, Heading)

/// A sprite in the world, with its pivot at the object's position.
class SpriteRenderer final : public Renderer {
public:
    void Draw(Painter& painter) const override;

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    void SetFacing(SpriteFacing facing) { _facing = facing; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool isFlipped) { _flipX = isFlipped; }
    void SetFlipY(bool isFlipped) { _flipY = isFlipped; }
    /// Turns the picture anticlockwise in its own plane.
    void SetAngle(float degrees) { _angle = degrees; }

private:
    Sprite _sprite;
    SpriteFacing _facing = SpriteFacing::Camera;
    bool _flipX = false;
    bool _flipY = false;
    float _angle = 0;

    FIELDS_WITH_BASE(Renderer, _sprite, _facing, _flipX, _flipY, _angle)
};

} // namespace engine
