#include "ui/widgets/SpriteLoader.h"

namespace ui {

Sprite SpriteLoader::Get(const std::string& name) {
    if (Sprite sprite = Sprite::Find(name))
        return sprite;
    Fail("Can't find sprite in '{0}{1}'", GeneralFolderPath, name);
}

} // namespace ui
