/*
 * Declares the factory that joins the config tables with level, rarity and city bonuses into ready
 * stats. The public calls each describe one kind of unit or ability, and the private ones form a
 * chain: build an ability at a level, then scale it for the kind of unit. The factory holds only
 * references and its methods are const, so a result depends on the arguments and on what the
 * referenced objects hold at that moment.
 */
#pragma once

#include "battle/frame/stats/IStatsFactory.h"

namespace data {
// Forward declarations are enough because the class only keeps references to these types; the
// source file includes their full headers.
class CommonConstantsConfig;
}

namespace meta {
class ChampionsConfig;
class CityBusters;
} // namespace meta

namespace battle {

class AlliesConfig;
class BattleSkillsConfig;
class IAbilityDataProvider;
class LevelsConfig;
class MonstersConfig;
class TrapsConfig;
class TurretsConfig;
class ZonesConfig;

class StatsFactory final : public IStatsFactory {
public:
    INJECT(StatsFactory(MonstersConfig& monsters, meta::ChampionsConfig& champions, BattleSkillsConfig& battleSkills,
                        data::CommonConstantsConfig& constants, IAbilityDataProvider& abilities, AlliesConfig& allies,
                        TurretsConfig& turrets, meta::CityBusters& city, ZonesConfig& zones, LevelsConfig& levels,
                        TrapsConfig& traps))
        : _monsters(monsters),
          _champions(champions),
          _battleSkills(battleSkills),
          _constants(constants),
          _abilities(abilities),
          _allies(allies),
          _turrets(turrets),
          _city(city),
          _zones(zones),
          _levels(levels),
          _traps(traps) {}

    AbilityStatsPtr GetAbilityStats(const std::string& abilityName, const GameEntity& producer) const override;
    AbilityStatsPtr GetAbilityStats(const std::string& abilityName, int level, meta::UnitRarity unitRarity,
                                    StatsUnit statsUnit) const override;

    // Without a gameLevel the enemy's health is not scaled by any level row.
    EnemyStats GetEnemyStats(int enemyId, int enemyLevel, std::optional<int> gameLevel,
                             const data::NameSource& namedBy) const override;
    ChampionStats GetChampionStats(int championId, int championLevel, meta::UnitRarity rarity) const override;
    TurretStats GetTurretStats(int turretId, int turretLevel, meta::UnitRarity rarity) const override;
    SummonAllyStats GetSummonAllyStats(int allyId, int allyLevel, meta::UnitRarity unitRarity) const override;
    // The unit is that of the zone's owner kind and decides which rarity scaling its abilities
    // get; the same holds for traps.
    ZoneStats GetZoneStats(int zoneId, int zoneLevel, meta::UnitRarity unitRarity, StatsUnit unit) const override;
    TrapStats GetTrapStats(int trapId, int trapLevel, meta::UnitRarity trapRarity, StatsUnit unit) const override;

    const TurretData& GetTurretData(int turretId) const override;
    const BattleSkillData& GetBattleSkillData(int id) const override;
    const meta::ChampionData& GetChampionData(int championId) const override;

    ChampionViewStats GetChampionViewStats(int championId, int championLevel, meta::UnitRarity rarity) const override;
    EffectSetup GetEffectStatWithoutUnitScales(const std::string& effectName,
                                               const GameEntity& producer) const override;

private:
    // Returns a modifiable ability, unlike the public calls, so that the scaling steps can still
    // work on it. Null means that the name has no row.
    std::shared_ptr<AbilityStats> AbilityAtLevel(const std::string& abilityName, int level) const;
    std::shared_ptr<AbilityStats> AbilityOfUnit(const std::string& abilityName, int level, meta::UnitRarity rarity,
                                                StatsUnit unit) const;
    std::shared_ptr<AbilityStats> GetChampionAbilityStats(const std::string& abilityName, int level,
                                                          meta::UnitRarity rarity) const;
    std::shared_ptr<AbilityStats> GetSkillsAbilityStats(const std::string& abilityName, int level,
                                                        meta::UnitRarity rarity) const;
    AbilityStatsPtr GetAbilityByStatData(const meta::ChampionData& champion, int level, meta::UnitRarity rarity) const;

    // Both scaling steps change the ability in place and do not remember that they ran: a second
    // call scales it again. Hand them an ability that was just built, not one already given out.
    void ScaleAttackByRarity(AbilityStats& ability, meta::UnitRarity rarity) const;
    void ScaleSkillEffectsByRarity(AbilityStats& ability, EffectTypeId type, meta::UnitRarity rarity) const;

    // These are references, not owned objects, so they all have to outlive the factory.
    MonstersConfig& _monsters;
    meta::ChampionsConfig& _champions;
    BattleSkillsConfig& _battleSkills;
    data::CommonConstantsConfig& _constants;
    IAbilityDataProvider& _abilities;
    AlliesConfig& _allies;
    TurretsConfig& _turrets;
    // Its damage bonus is read whenever a champion ability is built, so abilities built earlier
    // keep the older bonus.
    meta::CityBusters& _city;
    ZonesConfig& _zones;
    LevelsConfig& _levels;
    TrapsConfig& _traps;
};

} // namespace battle
