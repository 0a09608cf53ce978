/*
 * Looks a name up among the common sprites first and asks the loader only when none is found.
 */
#include "ui/widgets/ImageWrapper.h"

#include "data/presets/SpritePreset.h"
#include "ui/widgets/SpriteLoader.h"

namespace ui {

REGISTER_COMPONENT(ImageWrapper)

void ImageWrapper::Load(const std::string& spriteName) {
    const Sprite common = data::SpritePreset::Instance().TryGetCommonSprite(spriteName, 0);
    SetSprite(common ? common : SpriteLoader::Get(spriteName));
}

} // namespace ui
