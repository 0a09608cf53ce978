#pragma once

#include "battle/frame/stats/Stats.h"
#include "battle/frame/stats/UnitStats.h"
#include "data/config/MissingNames.h"
#include "meta/collection/units/UnitRarity.h"

namespace meta {
struct ChampionData;
}

namespace battle {

class GameEntity;
struct BattleSkillData;
struct TurretData;

/// Builds, fresh from the tables, what a unit or an ability is like at a level and rarity.
/// What changes during a battle is not in these records: it acts through the unit's stats.
class IStatsFactory {
public:
    virtual ~IStatsFactory() = default;

    /// At the producer's level, rarity and unit kind. Null for a name that is no ability.
    virtual AbilityStatsPtr GetAbilityStats(const std::string& abilityName, const GameEntity& producer) const = 0;
    virtual AbilityStatsPtr GetAbilityStats(const std::string& abilityName, int level, meta::UnitRarity unitRarity,
                                            StatsUnit statsUnit) const = 0;

    /// `namedBy` is the row that gave the monster's id, for a miss to name.
    virtual EnemyStats GetEnemyStats(int enemyId, int enemyLevel, std::optional<int> gameLevel,
                                     const data::NameSource& namedBy) const = 0;
    virtual ChampionStats GetChampionStats(int championId, int championLevel, meta::UnitRarity rarity) const = 0;
    virtual TurretStats GetTurretStats(int turretId, int turretLevel, meta::UnitRarity rarity) const = 0;
    virtual SummonAllyStats GetSummonAllyStats(int allyId, int allyLevel, meta::UnitRarity unitRarity) const = 0;
    virtual ZoneStats GetZoneStats(int zoneId, int zoneLevel, meta::UnitRarity unitRarity, StatsUnit unit) const = 0;
    virtual TrapStats GetTrapStats(int trapId, int trapLevel, meta::UnitRarity trapRarity, StatsUnit unit) const = 0;

    virtual const TurretData& GetTurretData(int turretId) const = 0;
    virtual const BattleSkillData& GetBattleSkillData(int id) const = 0;
    virtual const meta::ChampionData& GetChampionData(int championId) const = 0;

    virtual ChampionViewStats GetChampionViewStats(int championId, int championLevel,
                                                   meta::UnitRarity rarity) const = 0;
    /// The named effect at the producer's level, whatever its rarity.
    virtual EffectSetup GetEffectStatWithoutUnitScales(const std::string& effectName,
                                                       const GameEntity& producer) const = 0;
};

} // namespace battle
