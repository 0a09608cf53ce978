#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Camera.h"

namespace engine {

/// The side from which a partly filled image grows. The radial ones start at the top.
enum class FillMethod { Left, Right, Bottom, Top, Clockwise, Anticlockwise };
DESCRIBE_ENUM(FillMethod, Left, Right, Bottom, Top, Clockwise, Anticlockwise)

/// A sprite over a rectangle, nine-sliced if the sprite has a border. Without a sprite it is a plain colour, but a
/// plain white one, which is an icon that has not been set, shows nothing.
class Image final : public Graphic {
public:
    void Draw(Painter& painter) const override;

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = math::Clamp01(amount); }
    void SetFillMethod(FillMethod method) { _fill = method; }
    void SetPreserveAspect(bool preserves) { _preserveAspect = preserves; }

private:
    Sprite _sprite;
    bool _preserveAspect = false;
    /// Keeps the proportions by cropping instead.
    bool _cover = false;
    bool _tiled = false;
    /// Scales the border or the tiles.
    float _spriteScale = 1;
    FillMethod _fill = FillMethod::Left;
    float _fillAmount = 1;

    FIELDS_WITH_BASE(Graphic, _sprite, _preserveAspect, _cover, _tiled, _spriteScale, _fill, _fillAmount)
};

/// Shows what a camera draws into a render texture.
class RawImage final : public Graphic {
public:
    void Draw(Painter& painter) const override;

    RenderTexture* Texture() const { return _texture.Get(); }
    void SetTexture(Ref<RenderTexture> texture) { _texture = texture; }

private:
    OptionalRef<RenderTexture> _texture;

    FIELDS_WITH_BASE(Graphic, _texture)
};

/// A plain colour with a soft, rounded hole over another rectangle, for as long as that one is active.
class Cutout final : public Graphic {
public:
    void Draw(Painter& painter) const override;

private:
    OptionalRef<SceneObject> _hole;
    float _radius = 32;
    float _softness = 16;

    FIELDS_WITH_BASE(Graphic, _hole, _radius, _softness)
};

} // namespace engine
