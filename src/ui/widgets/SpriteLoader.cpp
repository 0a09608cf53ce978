/*
 * Finds a sprite by name. If there is none, it fails with a message that also tells which data
 * asked for the name, provided that path sources are registered and know it.
 */
#include "ui/widgets/SpriteLoader.h"

#include "data/config/MissingNames.h"

namespace ui {

Sprite SpriteLoader::Get(const std::string& name) {
    if (Sprite sprite = Sprite::Find(name))
        return sprite;
    std::string folder;
    const data::IPathSources* sources = Hooks::Find<data::IPathSources>();
    if (const std::optional<data::NameSource> source = sources ? sources->WhoNamesSprite(name, folder) : std::nullopt)
        Fail("Can't find sprite in '{0}{1}': {2}", GeneralFolderPath, name,
             data::MissingPathText(*source, GeneralFolderPath + folder, name.substr(folder.size())));
    Fail("Can't find sprite in '{0}{1}'", GeneralFolderPath, name);
}

} // namespace ui
