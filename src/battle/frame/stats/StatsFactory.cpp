/*
 * Builds the stats of units and their abilities from the config tables for a given level and
 * rarity. Abilities start in AbilityAtLevel, which makes a new object from the row, its effects
 * and its statuses; the callers then scale that object in place instead of the config row.
 * AbilityOfUnit picks the rarity scaling by the kind of unit, while enemies, turrets and summoned
 * allies start from AbilityAtLevel and add what they need themselves. Nothing is cached here, so
 * each request is a full build with a result of its own.
 */
#include "battle/frame/stats/StatsFactory.h"

#include "battle/frame/stats/ScaleParseUtils.h"
#include "battle/frame/stats/UnitGrade.h"
#include "battle/frame/tables/AbilityDataProvider.h"
#include "battle/frame/tables/AlliesConfig.h"
#include "battle/frame/tables/LevelsConfig.h"
#include "battle/frame/tables/MonstersConfig.h"
#include "battle/frame/tables/ZonesConfig.h"
#include "battle/session/skills/BattleSkillsConfig.h"
#include "battle/units/traps/TrapsConfig.h"
#include "battle/units/turrets/TurretsConfig.h"
#include "data/constants/CommonConstantsConfig.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "meta/collection/city/CityBusters.h"

namespace battle {

using meta::UnitRarity;

namespace {

// Rarity tables take the enum's number as their level, so renumbering UnitRarity would shift each
// of these lookups.
float AtRarity(const data::PartLinearData& table, UnitRarity rarity) {
    return table.GetByLevel(static_cast<int>(rarity));
}

// Each matching effect gets the full value, so an ability with two Damage effects gains it twice.
// Effects without ValueData have nothing to add to and are passed over.
void IncreaseEffectsByValue(AbilityStats& ability, EffectTypeId type, float value) {
    for (EffectSetup& effect : ability.Effects)
        if (effect.EffectTypeId == type && effect.ValueData)
            effect.ValueData->BaseSupplement += value;
}

/// A unit's own ability, which its row names: a name that leads nowhere stops here rather than leaving the unit idle.
std::shared_ptr<AbilityStats> Named(std::shared_ptr<AbilityStats> ability, const std::string& name,
                                    const data::NameSource& namedBy) {
    // A blank name means that no ability is wanted, and null goes back to the caller. Only a name
    // that is filled in and finds nothing fails.
    if (!ability && !engine::strings::IsBlank(name))
        Fail("{0}", data::MissingNameText(namedBy, "Abilities", name));
    return ability;
}

data::NameSource RowOf(std::string table, std::string rowLabel, int id, std::string column) {
    return {std::move(table), std::move(rowLabel), std::to_string(id), std::move(column)};
}

} // namespace

// Takes level, rarity and unit kind from the producer, then follows the same path as the overload
// with explicit values.
AbilityStatsPtr StatsFactory::GetAbilityStats(const std::string& abilityName, const GameEntity& producer) const {
    const UnitGrade grade = UnitGrade::Of(producer);
    return AbilityOfUnit(abilityName, grade.Level, grade.Rarity, grade.Unit);
}

AbilityStatsPtr StatsFactory::GetAbilityStats(const std::string& abilityName, int level, UnitRarity unitRarity,
                                              StatsUnit statsUnit) const {
    return AbilityOfUnit(abilityName, level, unitRarity, statsUnit);
}

// An enemy has no rarity, so its abilities come straight from AbilityAtLevel and its numbers from
// the level tables. Its health is the one value that also depends on the game level.
EnemyStats StatsFactory::GetEnemyStats(int enemyId, int enemyLevel, std::optional<int> gameLevel,
                                       const data::NameSource& namedBy) const {
    const MonsterData& monster = _monsters.Named(enemyId, namedBy);
    // Without a game level the health stays as the table gives it. With a HealthScale of 1.5, a
    // table value of 200 becomes 300.
    const float healthScale = gameLevel ? _levels[*gameLevel].HealthScale : 1;
    return {.Name = monster.Name,
            .ConfigId = monster.Id,
            .Visual = monster.Visual,
            .RangeType = monster.Range,
            .MonsterType = monster.MonsterType,
            .Attack = Named(AbilityAtLevel(monster.Attack, enemyLevel), monster.Attack,
                            RowOf("Monsters", "monster", enemyId, "Attack")),
            .PassiveAttack = Named(AbilityAtLevel(monster.PassiveAttack, enemyLevel), monster.PassiveAttack,
                                   RowOf("Monsters", "monster", enemyId, "PassiveAttack")),
            .Health = healthScale * monster.Health.GetByLevel(enemyLevel),
            .MoveSpeed = monster.MoveSpeed.GetByLevel(enemyLevel) * _constants.BaseMovementSpeed(),
            .DeathGold = math::TruncateToInt(monster.DeathGold.GetByLevel(enemyLevel)),
            .SpawnPositionData = monster.SpawnPositionData,
            .SpawnOffset = monster.SpawnOffset,
            .Lives = monster.Lives,
            .ReviveCooldown = monster.ReviveCooldown,
            .HitRadius = monster.HitRadius,
            .SummonAttackRange = monster.SummonAttackRange,
            .EffectResistances = monster.EffectTypeResistances,
            .StatusResistances = monster.StatusTypeResistances,
            .VulnerabilityModifiers = monster.VulnerabilityModifiers,
            .ViewActiveDelay = monster.ViewActiveDelay};
}

// The attack goes through the champion branch of AbilityOfUnit, so it carries both the rarity
// scaling and the city's damage bonus.
ChampionStats StatsFactory::GetChampionStats(int championId, int championLevel, UnitRarity rarity) const {
    const meta::ChampionData& champion = _champions[championId];
    return {.Name = champion.Name,
            .Attack = Named(AbilityOfUnit(champion.Attack, championLevel, rarity, StatsUnit::Champion), champion.Attack,
                            RowOf("Champions", "champion", championId, "Attack"))};
}

// A turret's attack gets the same rarity scaling as a champion's, but not the flat city bonus,
// because it does not pass through GetChampionAbilityStats. Its ManaRegen effects are scaled as
// well, from the table for skill effects.
TurretStats StatsFactory::GetTurretStats(int turretId, int turretLevel, UnitRarity rarity) const {
    const TurretData& turret = _turrets[turretId];
    const auto attack = Named(AbilityAtLevel(turret.Attack, turretLevel), turret.Attack,
                              RowOf("Turrets", "turret", turretId, "Attack"));
    // A turret with a blank attack name has nothing to scale and keeps a null attack.
    if (attack) {
        ScaleAttackByRarity(*attack, rarity);
        ScaleSkillEffectsByRarity(*attack, EffectTypeId::ManaRegen, rarity);
    }
    return {.Name = turret.Name, .Visual = turret.Model, .Attack = attack, .Lifetime = turret.Lifetime};
}

SummonAllyStats StatsFactory::GetSummonAllyStats(int allyId, int allyLevel, UnitRarity unitRarity) const {
    const AllyConfigData& ally = _allies[allyId];
    const auto& scales = _constants.RarityScalesSummons();
    const auto attack = AbilityAtLevel(ally.Attack, allyLevel);
    // An ally must have an attack. Named would let a blank name pass, so this check is made
    // directly and fails for blank and unknown names alike.
    if (!attack)
        Fail("{0}", data::MissingNameText(RowOf("Allies", "ally", allyId, "Attack"), "Abilities", ally.Attack));
    // Summons have rarity tables of their own, apart from the ones in ScaleAttackByRarity. Rarity
    // changes the attack's Damage effects here, while its cooldown stays that of the level.
    ScaleEffects(attack->Effects, EffectTypeId::Damage, AtRarity(scales.at(StatTypes::Attack), unitRarity));

    return {.Name = ally.Name,
            .Visual = ally.Visual,
            .Health = ally.Health.GetByLevel(allyLevel) * AtRarity(scales.at(StatTypes::Health), unitRarity),
            .Attack = attack,
            .AbilityOnSpawn = Named(AbilityAtLevel(ally.AbilityOnSpawn, allyLevel), ally.AbilityOnSpawn,
                                    RowOf("Allies", "ally", allyId, "AbilityOnSpawn")),
            .Speed = ally.MoveSpeed.GetByLevel(allyLevel),
            .HitRadius = ally.HitRadius,
            .ChaseRadius = ally.ChaseRadius,
            .AttackRange = ally.AttackRange};
}

ZoneStats StatsFactory::GetZoneStats(int zoneId, int zoneLevel, UnitRarity unitRarity, StatsUnit unit) const {
    ZoneStats zone;
    // A name that finds no ability is dropped without an error, so the result can be shorter than
    // the config's list. The order is kept, and GetAbilityByStatData depends on it when it takes
    // the first ability.
    for (const std::string& name : _zones[zoneId].Abilities)
        if (const auto ability = AbilityOfUnit(name, zoneLevel, unitRarity, unit))
            zone.AbilityStats.push_back(ability);
    return zone;
}

// Attacks that find no row are left out, as in a zone. Health and cooldown are resolved for the
// level but keep the stats that scale them, so they are not yet final numbers.
TrapStats StatsFactory::GetTrapStats(int trapId, int trapLevel, UnitRarity trapRarity, StatsUnit unit) const {
    const TrapData& trap = _traps[trapId];
    std::vector<AbilityStatsPtr> attacks;
    for (const std::string& name : trap.Attacks) {
        if (const auto attack = AbilityOfUnit(name, trapLevel, trapRarity, unit)) {
            // On top of the unit kind's own scaling, so a battle skill's trap gets this factor twice.
            ScaleSkillEffectsByRarity(*attack, EffectTypeId::Damage, trapRarity);
            attacks.push_back(attack);
        }
    }
    return {.Name = trap.Name,
            .Type = trap.Type,
            .Attacks = std::move(attacks),
            .Health = ScaleParseUtils::ToValue(trap.Health, trapLevel),
            .HitRadius = trap.HitRadius,
            .Visual = trap.Visual,
            .Cooldown = ScaleParseUtils::ToValue(trap.Cooldown, trapLevel)};
}

const TurretData& StatsFactory::GetTurretData(int turretId) const {
    return _turrets[turretId];
}

const BattleSkillData& StatsFactory::GetBattleSkillData(int id) const {
    return _battleSkills[id];
}

const meta::ChampionData& StatsFactory::GetChampionData(int championId) const {
    return _champions[championId];
}

// ProducerAttack is null when the attack name finds no row, since Named is not used for it. For a
// champion of type ChampionStats both attacks are built the same way, but they are separate
// objects.
ChampionViewStats StatsFactory::GetChampionViewStats(int championId, int championLevel, UnitRarity rarity) const {
    const meta::ChampionData& champion = _champions[championId];
    return {.Name = champion.Name,
            .ProducerAttack = AbilityOfUnit(champion.Attack, championLevel, rarity, StatsUnit::Champion),
            .EntityAttack = GetAbilityByStatData(champion, championLevel, rarity)};
}

// Only the level of the producer's grade is used; its rarity, its unit kind and the city bonus
// play no part.
EffectSetup StatsFactory::GetEffectStatWithoutUnitScales(const std::string& effectName,
                                                         const GameEntity& producer) const {
    return _abilities.GetEffectSetupByName(effectName).ToSetup(UnitGrade::Of(producer).Level);
}

// Returns null when the name has no row and leaves it to the caller whether that is an error:
// Named fails on it, zones and traps skip it.
std::shared_ptr<AbilityStats> StatsFactory::AbilityAtLevel(const std::string& abilityName, int level) const {
    const AbilityData* row = _abilities.GetAbilityDataByAbilityName(abilityName);
    if (!row)
        return nullptr;

    // Starts from a copy of the row's common part, which is what lets the callers scale the result
    // in place.
    auto ability = std::make_shared<AbilityStats>(row->Common);
    // Effects and statuses are fixed at this level now, so a unit that changes level needs a newly
    // built ability.
    for (const EffectSetupData* effect : _abilities.GetEffectsSetupsByAbilityName(abilityName))
        ability->Effects.push_back(effect->ToSetup(level));
    for (const StatusSetupData* status : _abilities.GetStatusSetupsByAbilityName(abilityName))
        ability->Statuses.push_back(status->ToSetup(level));
    // The cooldown is a table by level and so is not taken from the common part. It has to be set
    // before ScaleAttackByRarity divides its BaseScale.
    ability->Cooldown = ScaleParseUtils::ToValue(row->Cooldown, level);
    return ability;
}

std::shared_ptr<AbilityStats> StatsFactory::AbilityOfUnit(const std::string& abilityName, int level, UnitRarity rarity,
                                                          StatsUnit unit) const {
    switch (unit) {
    case StatsUnit::Champion: return GetChampionAbilityStats(abilityName, level, rarity);
    case StatsUnit::BattleSkill: return GetSkillsAbilityStats(abilityName, level, rarity);
    // Units of this kind have no rarity scaling, so the rarity passed in is ignored.
    case StatsUnit::Default: return AbilityAtLevel(abilityName, level);
    }
    // Reached only by a number outside the enum. The caller gets null, the same as for a name
    // without a row.
    Log::Error("Not implemented {0}", unit);
    return nullptr;
}

std::shared_ptr<AbilityStats> StatsFactory::GetChampionAbilityStats(const std::string& abilityName, int level,
                                                                    UnitRarity rarity) const {
    auto ability = AbilityAtLevel(abilityName, level);
    if (ability) {
        ScaleAttackByRarity(*ability, rarity);
        // Added after the rarity scaling, so the city bonus is a flat amount that rarity does not
        // multiply.
        IncreaseEffectsByValue(*ability, EffectTypeId::Damage,
                               static_cast<float>(_city.ChampionsDamageIncreaseValue.Value()));
    }
    return ability;
}

std::shared_ptr<AbilityStats> StatsFactory::GetSkillsAbilityStats(const std::string& abilityName, int level,
                                                                  UnitRarity rarity) const {
    auto ability = AbilityAtLevel(abilityName, level);
    // Only Damage effects grow with rarity here. The cooldown is left alone, unlike that of a
    // champion's ability.
    if (ability)
        ScaleSkillEffectsByRarity(*ability, EffectTypeId::Damage, rarity);
    return ability;
}

AbilityStatsPtr StatsFactory::GetAbilityByStatData(const meta::ChampionData& champion, int level,
                                                   UnitRarity rarity) const {
    // Evaluated only where it is called, so a champion of type ChampionStats may leave EntityId
    // out, while the other types fail without it.
    const auto entityId = [&champion] {
        if (!champion.StatData.EntityId)
            Fail("The StatData of champion {0} needs an EntityId", champion.Id);
        return *champion.StatData.EntityId;
    };

    switch (champion.StatData.StatType) {
    case ChampionStatType::ChampionStats: return AbilityOfUnit(champion.Attack, level, rarity, StatsUnit::Champion);
    case ChampionStatType::TurretStats: return GetTurretStats(entityId(), level, rarity).Attack;
    case ChampionStatType::SummonStats: return GetSummonAllyStats(entityId(), level, rarity).Attack;
    case ChampionStatType::ZoneStats: {
        // The zone is built as a champion's, so its abilities get the champion rarity scaling and
        // the city bonus. A zone in which no ability was found gives null.
        const ZoneStats zone = GetZoneStats(entityId(), level, rarity, StatsUnit::Champion);
        return zone.AbilityStats.empty() ? nullptr : zone.AbilityStats.front();
    }
    }
    Fail("Not implemented {0}", champion.StatData.StatType);
}

void StatsFactory::ScaleAttackByRarity(AbilityStats& ability, UnitRarity rarity) const {
    const auto& scales = _constants.RarityScalesUnits();
    ScaleEffects(ability.Effects, EffectTypeId::Damage, AtRarity(scales.at(StatTypes::Attack), rarity));
    // More attack speed means a shorter wait, hence the division: a BaseScale of 2 with a rarity
    // value of 1.25 becomes 1.6.
    ability.Cooldown.BaseScale /= AtRarity(scales.at(StatTypes::AttackSpeed), rarity);
}

// The table is chosen by effect type, whatever the unit. A type without a table is normal and
// leaves the effects as they are.
void StatsFactory::ScaleSkillEffectsByRarity(AbilityStats& ability, EffectTypeId type, UnitRarity rarity) const {
    if (const data::PartLinearData* scale = _constants.RarityScalesSkillsEffects().Find(type))
        ScaleEffects(ability.Effects, type, AtRarity(*scale, rarity));
}

} // namespace battle
