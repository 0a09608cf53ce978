#pragma once

#include "engine/canvas/Image.h"
#include "framework/Prelude.h"

namespace ui {

/// An image that loads its sprite by name.
class ImageWrapper final : public Component {
public:
    static constexpr bool NeedsRect = true;

    /// A common sprite of the sprite preset, or else a path below "Sprites/".
    void Load(const std::string& spriteName);
    void SetSprite(Sprite sprite) { _image->SetSprite(std::move(sprite)); }
    void SetActive(bool isActive) { Object().SetActive(isActive); }
    engine::Image& Image() const { return *_image; }

private:
    Ref<engine::Image> _image;

    FIELDS(_image)
};

} // namespace ui
