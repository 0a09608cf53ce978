#include "battle/frame/tables/MonstersConfigValidator.h"

#include "battle/frame/tables/MonstersConfig.h"
#include "data/prefabs/PrefabFactory.h"
#include "engine/assets/Sprite.h"

namespace battle {
namespace {

constexpr const char* UnitsFolder = "Units/Enemies/";
constexpr const char* SpritesFolder = "Enemies/";

} // namespace

void MonstersConfigValidator::Validate() {
    TryShowError({CheckModels(), CheckSprites()});
}

std::string MonstersConfigValidator::CheckModels() const {
    std::string findings;
    for (const auto& [id, monster] : _monsters.Data()) {
        try {
            _prefabFactory.Destroy(_prefabFactory.Create(nullptr, UnitsFolder, monster.Visual));
        } catch (const std::exception&) {
            findings += fmt::format("Monster id: {0} has visual name '{1}' that missed in path '{2}'\n", id,
                                    monster.Visual, UnitsFolder);
        }
    }
    return findings;
}

std::string MonstersConfigValidator::CheckSprites() const {
    std::string findings;
    for (const auto& [id, monster] : _monsters.Data()) {
        try {
            Sprite::Load(SpritesFolder + monster.SpriteName);
        } catch (const std::exception&) {
            findings += fmt::format("Monster id: {0} has SpriteName '{1}' that missed in path '{2}'\n", id,
                                    monster.SpriteName, SpritesFolder);
        }
    }
    return findings;
}

} // namespace battle
