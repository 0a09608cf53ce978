/*
 * Flattens the loaded tables into one list of the resources their cells name, each entry carrying
 * the table, row and column it came from. `All` walks the tables one after another and passes
 * cells to a `RowsOf` for that table, which drops blank names and appends the rest to the shared
 * list. The two lookups build that list afresh on each call and return the source of the first
 * entry that matches, so the order of the tables in `All` decides who is named when several cells
 * share a resource.
 */
#include "battle/frame/tables/TablePaths.h"

#include "battle/abilities/areas/ZoneFactory.h"
#include "battle/abilities/armaments/ArmamentFactory.h"
#include "battle/frame/tables/AbilitiesConfig.h"
#include "battle/frame/tables/AlliesConfig.h"
#include "battle/frame/tables/EffectsConfig.h"
#include "battle/frame/tables/MonstersConfig.h"
#include "battle/frame/tables/StatusesConfig.h"
#include "battle/frame/tables/ZonesConfig.h"
#include "battle/session/skills/BattleSkillsConfig.h"
#include "battle/units/enemies/EnemyFactory.h"
#include "battle/units/summons/SummonAllyFactory.h"
#include "battle/units/traps/TrapFactory.h"
#include "battle/units/traps/TrapsConfig.h"
#include "battle/units/turrets/TurretFactory.h"
#include "battle/units/turrets/TurretsConfig.h"
#include "data/prefabs/VfxFactory.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "meta/collection/city/BuildingsConfig.h"
#include "meta/collection/squad/SquadSlot.h"
#include "meta/collection/summons/SummonsConfig.h"
#include "meta/collection/units/UnitRaritiesConfig.h"
#include "meta/progression/quests/QuestsConfig.h"
#include "meta/shop/lots/BankLotsConfig.h"
#include "meta/shop/lots/LotViews.h"
#include "meta/shop/offers/OfferConfigs.h"
#include "services/audio/SoundData.h"
#include "ui/widgets/SpriteLoader.h"

namespace battle {
namespace {

using Kind = TablePath::Kind;
using ui::SpriteLoader;

/// Adds the paths that the rows of one table give.
class RowsOf {
public:
    // Keeps a reference to the caller's list, which must outlive this object, but its own copies
    // of the table's label and the row label. Several of these append to the same list, so entries
    // stand in the order of the `Add` calls.
    RowsOf(std::vector<TablePath>& paths, const data::IConfigParser& table, std::string rowLabel)
        : _paths(paths), _table(data::TableLabel(table.ConfigName())), _rowLabel(std::move(rowLabel)) {}

    // A row's key is turned into text by fmt, so a key type, be it a number, a string or an enum,
    // must be formattable or the call doesn't compile.
    void Add(Kind kind, std::string_view folder, const std::string& name, const auto& row, std::string column) {
        // A blank cell means that the row uses no such resource: a zone with a `View` and an empty
        // `PreView` gives one entry, not two.
        if (strings::IsBlank(name))
            return;
        _paths.push_back({kind, std::string(folder), name, {_table, _rowLabel, fmt::format("{0}", row), column}});
    }

    // Takes names that may be absent. Dereferencing gives a plain string and so picks the overload
    // above, which means that a present but blank name is dropped as well.
    void Add(Kind kind, std::string_view folder, const std::optional<std::string>& name, const auto& row,
             std::string column) {
        if (name)
            Add(kind, folder, *name, row, std::move(column));
    }

private:
    std::vector<TablePath>& _paths;
    std::string _table;
    std::string _rowLabel;
};

} // namespace

// Reads the tables as they are at the time of the call and keeps nothing between calls. A new
// column that names a resource has to be added here, or the lookups below won't find it.
std::vector<TablePath> TablePaths::All() const {
    std::vector<TablePath> paths;
    // Only a view of the folder's name; `Add` makes a string of its own for each entry.
    const std::string_view vfx = data::VfxFactory::Folder;

    RowsOf abilities(paths, _abilities, "ability");
    for (const auto& [id, row] : _abilities.Data()) {
        const AbilityStats& ability = row.Common;
        // The name is a key into the sounds' table, not a path, hence the empty folder. The files
        // behind such keys are listed by the sounds' own rows at the end.
        abilities.Add(Kind::Sound, {}, ability.HitSound, id, "HitEffectSound");
        abilities.Add(Kind::Tree, vfx, ability.ProducerFx, id, "ProducerFx");
        // The setups are optional and must be tested before they are read. The column given is
        // that of the whole setup, since one cell holds it: a projectile's name is reported under
        // "ProjectileSetup".
        if (ability.ProjectileSetup)
            abilities.Add(Kind::Tree, ArmamentFactory::ProjectilesFolder, ability.ProjectileSetup->Projectile, id,
                          "ProjectileSetup");
        if (ability.FullAreaSetup)
            abilities.Add(Kind::Tree, vfx, ability.FullAreaSetup->CastVFX, id, "FullAreaSetup");
        if (ability.HitAreaSetup)
            abilities.Add(Kind::Tree, vfx, ability.HitAreaSetup->Vfx, id, "HitAreaSetup");
        // The material's name is already its whole path, so no folder goes with it; the laser
        // below works the same way.
        if (ability.TeslaSetup)
            abilities.Add(Kind::Material, {}, ability.TeslaSetup->LightningMaterial, id, "TeslaSetup");
        if (ability.LaserSetup)
            abilities.Add(Kind::Material, {}, ability.LaserSetup->LightningMaterial, id, "LaserSetup");
    }

    RowsOf effects(paths, _effects, "effect");
    for (const auto& [id, row] : _effects.Data()) {
        effects.Add(Kind::Tree, vfx, row.SetupData.EffectFx, id, "EffectFx");
        // The effect has its own `EffectFx` and, if it carries turret data, a second tree for the
        // spawn. Both lie in the same folder and differ only by column.
        if (row.SetupData.TurretData)
            effects.Add(Kind::Tree, vfx, row.SetupData.TurretData->SpawnFx, id, "TurretData");
    }

    RowsOf statuses(paths, _statuses, "status");
    for (const auto& [id, row] : _statuses.Data())
        statuses.Add(Kind::Tree, vfx, row.SetupData.Fx, id, "Fx");

    RowsOf zones(paths, _zones, "zone");
    // The two names of a zone belong to different folders, so equal names in `View` and `PreView`
    // would still be two resources.
    for (const auto& [id, zone] : _zones.Data()) {
        zones.Add(Kind::Tree, ZoneFactory::ZonesFolder, zone.View, id, "View");
        zones.Add(Kind::Tree, vfx, zone.PreView, id, "PreView");
    }

    RowsOf allies(paths, _allies, "ally");
    for (const auto& [id, ally] : _allies.Data())
        allies.Add(Kind::Tree, SummonAllyFactory::UnitsFolder, ally.Visual, id, "Visual");

    RowsOf traps(paths, _traps, "trap");
    for (const auto& [id, trap] : _traps.Data())
        traps.Add(Kind::Tree, TrapFactory::TrapsFolder, trap.Visual, id, "Visual");

    // The monsters' own validator tells a view or portrait that is missing; this finds what their views show.
    RowsOf monsters(paths, _monsters, "monster");
    for (const auto& [id, monster] : _monsters.Data())
        monsters.Add(Kind::Tree, EnemyFactory::UnitsFolder, monster.Visual, id, "Visual");

    RowsOf turrets(paths, _turrets, "turret");
    // Gives up to three entries per turret, of two kinds. The skill icon's folder is shared with
    // the champions and battle skills below, so an icon that all three use is attributed to the
    // turret.
    for (const auto& [id, turret] : _turrets.Data()) {
        turrets.Add(Kind::Tree, TurretFactory::TurretsFolder, turret.Model, id, "Model");
        turrets.Add(Kind::Sprite, SpriteLoader::TurretsFolder, turret.Icon, id, "Icon");
        turrets.Add(Kind::Sprite, SpriteLoader::SkillsFolder, turret.SkillIcon, id, "SkillIcon");
    }

    RowsOf champions(paths, _champions, "champion");
    for (const auto& [id, champion] : _champions.Data()) {
        // A champion in a slot stands where a summoned ally would.
        champions.Add(Kind::Tree, SummonAllyFactory::UnitsFolder, champion.Model, id, "Model");
        champions.Add(Kind::Sprite, SpriteLoader::ChampionsFolder, champion.Icon, id, "Icon");
        champions.Add(Kind::Sprite, SpriteLoader::SkillsFolder, champion.SkillIcon, id, "SkillIcon");
    }

    RowsOf skills(paths, _battleSkills, "battle skill");
    for (const auto& [id, skill] : _battleSkills.Data()) {
        skills.Add(Kind::Sprite, SpriteLoader::BattleSkillsFolder, skill.Icon, id, "Icon");
        skills.Add(Kind::Sprite, SpriteLoader::SkillsFolder, skill.SkillIcon, id, "SkillIcon");
    }

    RowsOf rarities(paths, _rarities, "rarity");
    // The key here is the rarity itself, and its text form becomes the row's name in the source.
    for (const auto& [rarity, row] : _rarities.Data())
        rarities.Add(Kind::Sprite, meta::SquadSlot::FramesFolder, row.FramePattern, rarity, "FramePattern");

    RowsOf buildings(paths, _buildings, "building");
    // Icon and background share one folder, so only the column tells which of the two cells named
    // a picture.
    for (const auto& [type, building] : _buildings.Data()) {
        buildings.Add(Kind::Sprite, SpriteLoader::BuildingsFolder, building.Icon, type, "Icon");
        buildings.Add(Kind::Sprite, SpriteLoader::BuildingsFolder, building.Background, type, "Background");
    }

    RowsOf quests(paths, _quests, "quest");
    for (const auto& [id, quest] : _quests.Data())
        quests.Add(Kind::Sprite, SpriteLoader::QuestsFolder, quest.Icon, id, "Icon");

    RowsOf summons(paths, _summons, "summon");
    for (const auto& [uid, summon] : _summons.Data())
        summons.Add(Kind::Sprite, SpriteLoader::SummonsFolder, summon.Bg, uid, "Bg");

    // The lots' pictures and views sit in the JSON of their `Visual` cell.
    const auto addLotVisual = [](RowsOf& lots, const std::optional<meta::BankLotVisualData>& visual,
                                 const std::string& id) {
        // A lot without a visual names nothing. Otherwise up to three entries follow, all under
        // the column "Visual" because a single cell holds them; blank members are dropped by
        // `Add`.
        if (!visual)
            return;
        lots.Add(Kind::Tree, meta::BankLotsFolder, visual->Prefab, id, "Visual");
        lots.Add(Kind::Sprite, meta::BankSpritesFolder, visual->RewardSprite, id, "Visual");
        lots.Add(Kind::Sprite, meta::BankSpritesFolder, visual->BgSprite, id, "Visual");
    };
    // The daily lots below carry the same row label, "lot", so the table's label in the source is
    // what tells the two apart.
    RowsOf bankLots(paths, _bankLots, "lot");
    for (const auto& [id, lot] : _bankLots.Data())
        addLotVisual(bankLots, lot.Visual, id);

    RowsOf bankLotGroups(paths, _bankLotGroups, "lot group");
    // A group's visual gives just the title's background here, so the helper for lots, which also
    // expects a prefab and a reward picture, doesn't fit.
    for (const auto& [id, group] : _bankLotGroups.Data())
        if (group.Visual)
            bankLotGroups.Add(Kind::Sprite, meta::BankSpritesFolder, group.Visual->TitleBg, id, "Visual");

    RowsOf dailyLots(paths, _dailyLots, "lot");
    for (const auto& [id, lot] : _dailyLots.Data())
        addLotVisual(dailyLots, lot.Visual, id);

    RowsOf offerLots(paths, _offerLots, "offer");
    // An offer names its three views in columns of their own, each with its own folder; only the
    // background art comes from "Visual". That visual is not optional, so it is read without a
    // test.
    for (const auto& [id, offer] : _offerLots.Data()) {
        offerLots.Add(Kind::Tree, meta::BankLotsFolder, offer.LotPrefabName, id, "LotPrefabName");
        offerLots.Add(Kind::Tree, meta::OfferViewsFolder, offer.ViewName, id, "ViewName");
        offerLots.Add(Kind::Tree, meta::OfferButtonsFolder, offer.PushButtonName, id, "PushButtonName");
        offerLots.Add(Kind::Sprite, meta::BankSpritesFolder, offer.Visual.BgArt, id, "Visual");
    }

    // These entries are the sound files themselves, while the abilities' `Sound` entries are keys
    // of these rows.
    RowsOf sounds(paths, _sounds, "sound");
    for (const auto& [key, sound] : _sounds.Data())
        sounds.Add(Kind::Clips, "Audio/", sound.Path, key, "Path");
    return paths;
}

// Folder and name are compared separately, so they must be split just as `All` splits them: "A/"
// with "B/c" doesn't match an entry of "A/B/" with "c".
std::optional<data::NameSource> TablePaths::WhoNamesTree(std::string_view folder, std::string_view name) const {
    for (TablePath& path : All())
        if (path.Type == Kind::Tree && path.Folder == folder && path.Name == name)
            return std::move(path.Source);
    return std::nullopt;
}

// Compares the joined path, since the caller doesn't know where the folder ends: "Champions/" and
// "Knight" match "Champions/Knight". `folder` tells the caller which part it was, and is left
// untouched when nothing matches.
std::optional<data::NameSource> TablePaths::WhoNamesSprite(std::string_view path, std::string& folder) const {
    for (TablePath& entry : All())
        if (entry.Type == Kind::Sprite && entry.Folder + entry.Name == path) {
            folder = std::move(entry.Folder);
            return std::move(entry.Source);
        }
    return std::nullopt;
}

} // namespace battle
