/*
 * Tries to load every monster's view and portrait, and hands the findings of both checks to
 * TryShowError together. A load that throws a std::exception adds a line of text and the loop goes
 * on, so one run lists all such monsters; an empty string means that the check found nothing.
 */
#include "battle/frame/tables/MonstersConfigValidator.h"

#include "battle/frame/tables/MonstersConfig.h"
#include "data/prefabs/PrefabFactory.h"
#include "ui/widgets/SpriteLoader.h"

namespace battle {
namespace {

constexpr const char* UnitsFolder = "Units/Enemies/";

} // namespace

void MonstersConfigValidator::Validate() {
    TryShowError({CheckModels(), CheckSprites()});
}

std::string MonstersConfigValidator::CheckModels() const {
    std::string findings;
    for (const auto& [id, monster] : _monsters.Data()) {
        try {
            // The view is destroyed at once, since only whether it can be created matters.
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
            // The result is dropped; only a throw counts as a miss.
            ui::SpriteLoader::Get(ui::SpriteLoader::EnemiesFolder + monster.SpriteName);
        } catch (const std::exception&) {
            findings += fmt::format("Monster id: {0} has SpriteName '{1}' that missed in path '{2}'\n", id,
                                    monster.SpriteName, ui::SpriteLoader::EnemiesFolder);
        }
    }
    return findings;
}

} // namespace battle
