#pragma once

#include "data/config/MissingNames.h"
#include "framework/Prelude.h"

namespace meta {
class BankLotGroupsConfig;
class BankLotsConfig;
class BuildingsConfig;
class ChampionsConfig;
class DailyLotsConfig;
class OfferLotsConfig;
class QuestsConfig;
class SummonsConfig;
class UnitRaritiesConfig;
} // namespace meta

namespace services {
class AudioConfig;
}

namespace battle {

class AbilitiesConfig;
class AlliesConfig;
class BattleSkillsConfig;
class EffectsConfig;
class MonstersConfig;
class StatusesConfig;
class TrapsConfig;
class TurretsConfig;
class ZonesConfig;

/// A resource that a cell of a table names by a folder and a name.
struct TablePath {
    enum class Kind {
        /// An object tree, whose figures must load too.
        Tree,
        /// A picture below "Sprites/".
        Sprite,
        /// A row of the sounds' table, by its key; `Folder` is empty.
        Sound,
        /// A sound file, or a folder of them.
        Clips,
        /// A material, which the cell names by its whole path; `Folder` is empty.
        Material,
    };

    Kind Type = Kind::Tree;
    /// As the code asks for it: "Projectiles/", "Champions/" below "Sprites/", "Audio/".
    std::string Folder;
    std::string Name;
    data::NameSource Source;
};

/// Every resource that the tables name: the views, projectiles, effects, pictures and sounds of battles and units, and
/// the pictures and views of the menus, the shop, the city and the quests.
class TablePaths final : public data::IPathSources {
public:
    INJECT(TablePaths(AbilitiesConfig& abilities, EffectsConfig& effects, StatusesConfig& statuses, ZonesConfig& zones,
                      AlliesConfig& allies, TrapsConfig& traps, TurretsConfig& turrets, MonstersConfig& monsters,
                      meta::ChampionsConfig& champions, BattleSkillsConfig& battleSkills, services::AudioConfig& sounds,
                      meta::UnitRaritiesConfig& rarities, meta::BuildingsConfig& buildings, meta::QuestsConfig& quests,
                      meta::SummonsConfig& summons, meta::BankLotsConfig& bankLots,
                      meta::BankLotGroupsConfig& bankLotGroups, meta::DailyLotsConfig& dailyLots,
                      meta::OfferLotsConfig& offerLots))
        : _abilities(abilities),
          _effects(effects),
          _statuses(statuses),
          _zones(zones),
          _allies(allies),
          _traps(traps),
          _turrets(turrets),
          _monsters(monsters),
          _champions(champions),
          _battleSkills(battleSkills),
          _sounds(sounds),
          _rarities(rarities),
          _buildings(buildings),
          _quests(quests),
          _summons(summons),
          _bankLots(bankLots),
          _bankLotGroups(bankLotGroups),
          _dailyLots(dailyLots),
          _offerLots(offerLots) {}

    /// In the order of the tables and their rows. Empty cells name nothing.
    std::vector<TablePath> All() const;
    std::optional<data::NameSource> WhoNamesTree(std::string_view folder, std::string_view name) const override;
    std::optional<data::NameSource> WhoNamesSprite(std::string_view path, std::string& folder) const override;

private:
    AbilitiesConfig& _abilities;
    EffectsConfig& _effects;
    StatusesConfig& _statuses;
    ZonesConfig& _zones;
    AlliesConfig& _allies;
    TrapsConfig& _traps;
    TurretsConfig& _turrets;
    MonstersConfig& _monsters;
    meta::ChampionsConfig& _champions;
    BattleSkillsConfig& _battleSkills;
    services::AudioConfig& _sounds;
    meta::UnitRaritiesConfig& _rarities;
    meta::BuildingsConfig& _buildings;
    meta::QuestsConfig& _quests;
    meta::SummonsConfig& _summons;
    meta::BankLotsConfig& _bankLots;
    meta::BankLotGroupsConfig& _bankLotGroups;
    meta::DailyLotsConfig& _dailyLots;
    meta::OfferLotsConfig& _offerLots;
};

} // namespace battle
