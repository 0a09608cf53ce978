/*
 * Turns an id, a level and a rarity into the lines that a window shows. Requests for units are
 * split by type: champions and turrets get damage and attack speed, battle skills get the lines
 * that their table row asks for, and a building gets at most one line, valued from its own table.
 * The calculator reduces an ability's stats to a single damage or health number, and `Line` joins
 * such a number to the name and icon of its type. The same service also finds a unit's ability
 * names and passes them to the extractor to get its damage types.
 */
#include "meta/collection/units/CharacteristicsService.h"

#include "battle/frame/damagetypes/AbilityEffectsExtractor.h"
#include "battle/frame/presets/Presets.h"
#include "battle/frame/presets/StaticDataService.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/frame/tables/ZonesConfig.h"
#include "battle/session/skills/BattleSkillsConfig.h"
#include "battle/units/turrets/TurretsConfig.h"
#include "data/config/ParseUtils.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "meta/collection/city/BuildingsConfig.h"
#include "meta/collection/units/UnitInfoData.h"

namespace meta {

using battle::AbilityStats;
using battle::EffectTypeId;
using battle::StatsUnit;
using data::ParseUtils;

namespace {

struct LineLook {
    CharacteristicType Type;
    const char* NameKey;
    const char* IconPath;
};

// `Line` searches this table by type and fails when it finds no row, so a new characteristic needs
// an entry here before it can be shown.
constexpr LineLook LineLooks[] = {
    {CharacteristicType::Damage, "#characteristic_attack", "Icons/Swords"},
    {CharacteristicType::AttackSpeed, "#characteristic_attack_speed", "Icons/Clock"},
    {CharacteristicType::Income, "#characteristic_income", "Icons/GoldPile"},
    {CharacteristicType::ExtraHp, "#characteristic_extra_hp", "Icons/Heart"},
    {CharacteristicType::ExtraMana, "#characteristic_extra_mana", "Icons/Mana"},
    {CharacteristicType::ExtraArchersDamage, "#characteristic_extra_archers_damage", "Icons/Swords"},
    {CharacteristicType::ExtraChampionsDamage, "#characteristic_extra_champions_damage", "Icons/Swords"},
    {CharacteristicType::Health, "#characteristic_health", "Icons/Heart"},
};

// Only the name, icon, value and value key are set. The upgrade key keeps its default and the
// replacers stay empty, so a line that needs more, as the gold mine's does, is completed by its
// caller.
CharacteristicData Line(CharacteristicType type, float value,
                        std::string valueKey = CharacteristicData::DefaultValueKey) {
    for (const LineLook& look : LineLooks) {
        if (look.Type == type)
            return {.MainValue = value,
                    .NameKey = look.NameKey,
                    .ValueKey = std::move(valueKey),
                    .IconPath = look.IconPath};
    }
    Fail("Not implemented type name");
}

/// Shown as the attacks made in ten seconds.
CharacteristicData AttackSpeedLine(const AbilityStats* ability) {
    constexpr float PeriodSeconds = 10;
    const float cooldown = ability ? ability->Cooldown.GetValue() : 0;
    // A cooldown of 1.5 seconds gives 10 / 1.5 = 6.67, shown as 7 attacks. A null ability or a
    // cooldown of 0 gives 0 attacks instead of a division by zero.
    const int attacks = cooldown > 0 ? math::RoundToInt(PeriodSeconds / cooldown) : 0;
    return Line(CharacteristicType::AttackSpeed, static_cast<float>(attacks));
}

} // namespace

// Walks the ability depth first, adding its own damage effects and then the same sum for each
// ability it casts, lays down or applies as poison. An effect of 20 damage beside a cast ability
// worth 15 gives 35. Nested abilities are subject to the same `CalculateViewAttack` check, so one
// that has it off cuts its whole branch. The recursion ends only at such abilities or at those
// that set off no others, so the tables must not form a loop of abilities that all have it on.
float CharacteristicCalculator::GetViewDamage(const AbilityStats* ability, int level, UnitRarity rarity,
                                              StatsUnit unit) const {
    if (!ability || !ability->CalculateViewAttack)
        return 0;

    float damage = 0;
    const auto add = [&](const battle::AbilityStatsPtr& nested) {
        damage += GetViewDamage(nested.get(), level, rarity, unit);
    };
    // Nested abilities are built at the same level, rarity and unit kind as the outer one, so the
    // sum reflects the card being shown.
    const auto addNamed = [&](const std::string& name) { add(_stats.GetAbilityStats(name, level, rarity, unit)); };

    for (const battle::EffectSetup& effect : ability->Effects) {
        switch (effect.EffectTypeId) {
        // A damage effect without value data adds nothing, which also avoids reading through a
        // null.
        case EffectTypeId::Damage: damage += effect.ValueData ? effect.ValueData->GetValue() : 0; break;
        case EffectTypeId::CastAbility: addNamed(effect.StringValue); break;
        case EffectTypeId::Zone:
            // The effect's string is a list of integers whose first entry is the key of the zone.
            // The zone names its abilities, so they are looked up by name before they are added.
            std::ranges::for_each(_zones[ParseUtils::StringToIntArray(effect.StringValue).at(0)].Abilities, addNamed);
            break;
        case EffectTypeId::Trap:
            // Here the whole string is one integer, the trap's id. The trap's attacks come as
            // finished stats, so they go straight to `add` without a lookup by name.
            std::ranges::for_each(
                _stats.GetTrapStats(ParseUtils::StringToInt(effect.StringValue), level, rarity, unit).Attacks, add);
            break;
        default: break;
        }
    }
    // The damage of a poison lies in the ability that the status names. Other statuses do not
    // change the total.
    for (const battle::StatusSetup& status : ability->Statuses) {
        if (status.StatusTypeId == battle::StatusTypeId::Poison)
            addNamed(status.StringValue);
    }
    return damage;
}

// Adds the health of the allies summoned by this ability's own effects, without descending into
// nested abilities as the damage does. Two summon effects whose allies have 300 health each give
// 600.
float CharacteristicCalculator::GetSummonHealth(const AbilityStats* ability, int level, UnitRarity rarity) const {
    if (!ability || !ability->CalculateViewAttack)
        return 0;

    float health = 0;
    for (const battle::EffectSetup& effect : ability->Effects) {
        if (effect.EffectTypeId == EffectTypeId::Summon && effect.SummonSetup)
            health += _stats.GetSummonAllyStats(effect.SummonSetup->SummonId, level, rarity).Health;
    }
    return health;
}

std::vector<CharacteristicData> CharacteristicsService::GetCharacteristics(const UnitInfoData& unit,
                                                                           std::optional<int> level) const {
    // A given level replaces only the level. The rarity stays that of the card, so a preview of
    // another level is worked out at the current rarity.
    return GetCharacteristics(unit.UnitType, unit.Id, level.value_or(unit.Level), unit.Rarity);
}

std::vector<CharacteristicData> CharacteristicsService::GetCharacteristics(UnitType unitType, int id, int level,
                                                                           UnitRarity rarity) const {
    // There is no default case, so a value outside these three falls through to the failure below
    // instead of returning an empty list.
    switch (unitType) {
    case UnitType::Champion: return OfChampion(id, level, rarity);
    case UnitType::Turret: return OfTurret(id, level, rarity);
    case UnitType::BattleSkill: return OfBattleSkill(id, level, rarity);
    }
    Fail("not implemented characteristics for type: {0}", unitType);
}

std::vector<CharacteristicData> CharacteristicsService::GetCharacteristics(BuildingType buildingType, int level) const {
    switch (buildingType) {
    // An empty list is a valid answer here: the town hall has a window but no characteristic. A
    // building type without a case fails instead.
    case BuildingType::TownHall: return {};
    case BuildingType::GoldMine: return {GoldMineIncome(level)};
    case BuildingType::Workshop:
        return {
            Line(CharacteristicType::ExtraHp, BuildingValue(buildingType, level), "#characteristic_value_workshop")};
    case BuildingType::Forge:
        return {Line(CharacteristicType::ExtraChampionsDamage, BuildingValue(buildingType, level),
                     "#characteristic_value_forge")};
    default: Fail("Can't get Characteristics for BuildingType: {0}", buildingType);
    }
}

// The second part of the result describes where the names were read: table, kind of row, row id
// and column. For champion 3 that is "Champions", "champion", "3", "Attack". A champion or a
// turret has one ability name, while a battle skill can list several.
std::pair<std::vector<std::string>, data::NameSource> CharacteristicsService::GetUnitAbilityIds(UnitType unitType,
                                                                                                int id) const {
    const std::string row = std::to_string(id);
    switch (unitType) {
    case UnitType::Champion: return {{_stats.GetChampionData(id).Attack}, {"Champions", "champion", row, "Attack"}};
    case UnitType::Turret: return {{_stats.GetTurretData(id).Attack}, {"Turrets", "turret", row, "Attack"}};
    case UnitType::BattleSkill:
        return {_stats.GetBattleSkillData(id).AbilityIds, {"BattleSkills", "battle skill", row, "AbilityIds"}};
    }
    Fail("not implemented ability ids for type: {0}", unitType);
}

// A list that holds just `Unknown` is kept, so a unit whose abilities have no element still has a
// group to show. With `Unknown` and one other group, only the other remains.
std::vector<battle::EffectGroup> CharacteristicsService::GetDamageTypesOfUnitAbilities(UnitType unitType,
                                                                                       int id) const {
    const auto [abilityIds, namedBy] = GetUnitAbilityIds(unitType, id);
    std::vector<battle::EffectGroup> groups = _extractor.GetUniqueDamageTypes(abilityIds, namedBy);
    // That of an effect without an element, such as a knock-back, which is no second kind of damage.
    if (groups.size() > 1)
        std::erase(groups, battle::EffectGroup::Unknown);
    return groups;
}

std::vector<CharacteristicData> CharacteristicsService::OfChampion(int id, int level, UnitRarity rarity) const {
    const battle::ChampionViewStats view = _stats.GetChampionViewStats(id, level, rarity);
    // A zone has no pace of its own: what counts is how often the champion lays one.
    const bool laysZones = _stats.GetChampionData(id).StatData.StatType == battle::ChampionStatType::ZoneStats;
    // Damage is taken from the entity's attack even for a champion that lays zones; only the
    // attack speed switches to the producer's attack.
    return {Line(CharacteristicType::Damage,
                 _calculator.GetViewDamage(view.EntityAttack.get(), level, rarity, StatsUnit::Champion)),
            AttackSpeedLine((laysZones ? view.ProducerAttack : view.EntityAttack).get())};
}

std::vector<CharacteristicData> CharacteristicsService::OfTurret(int id, int level, UnitRarity rarity) const {
    // Holding the pointer in a local keeps the attack alive while both lines read it through raw
    // pointers.
    const battle::AbilityStatsPtr attack = _stats.GetTurretStats(id, level, rarity).Attack;
    return {
        Line(CharacteristicType::Damage, _calculator.GetViewDamage(attack.get(), level, rarity, StatsUnit::Default)),
        AttackSpeedLine(attack.get())};
}

// Damage and health are summed over all abilities of the skill before any line is made, so
// abilities worth 40 and 25 damage give one line of 65. The order of the lines follows
// `ViewCharacteristics`, and a type listed there other than these two produces no line.
std::vector<CharacteristicData> CharacteristicsService::OfBattleSkill(int id, int level, UnitRarity rarity) const {
    const battle::BattleSkillData& skill = _stats.GetBattleSkillData(id);
    float damage = 0;
    float health = 0;
    for (const std::string& name : skill.AbilityIds) {
        const battle::AbilityStatsPtr ability = _stats.GetAbilityStats(name, level, rarity, StatsUnit::BattleSkill);
        damage += _calculator.GetViewDamage(ability.get(), level, rarity, StatsUnit::BattleSkill);
        health += _calculator.GetSummonHealth(ability.get(), level, rarity);
    }

    std::vector<CharacteristicData> lines;
    for (const CharacteristicType type : skill.ViewCharacteristics) {
        if (type == CharacteristicType::Damage)
            lines.push_back(Line(type, damage));
        else if (type == CharacteristicType::Health)
            lines.push_back(Line(type, health));
    }
    return lines;
}

// The table value is gold per minute, and the line shows what one claim interval yields. With 120
// in the table and an interval of 30 seconds, that is 2 gold per second and 60 per claim.
CharacteristicData CharacteristicsService::GoldMineIncome(int level) const {
    const float claimSeconds = _staticData.GoldMinerPreset().ClaimInterval;
    const float goldPerSecond = BuildingValue(BuildingType::GoldMine, level) / 60;
    CharacteristicData line =
        Line(CharacteristicType::Income, goldPerSecond * claimSeconds, "#characteristic_value_gold_mine");
    line.ExtraTextKey = "#extra_text_gold_mine";
    // The same marker stands for the interval in the extra text and for the gold in the value
    // text. They do not clash, because each text has its own list of replacers.
    line.ExtraTextReplacers = {{data::LocalizationService::ValueMarker,
                                data::LocalizationService::GetTimeSpanString(TimeSpan::FromSeconds(claimSeconds))}};
    return line;
}

// A building without a setup fails, since no line can be made for it. A level without a key is
// tested before the read and gives 0.
float CharacteristicsService::BuildingValue(BuildingType buildingType, int level) const {
    const std::optional<BuildingSetup>& setup = _buildings[buildingType].BuildingSetup;
    if (!setup)
        Fail("The building {0} has no characteristic", buildingType);
    const data::PartLinearData& values = data::PartLinearUtils::Get(setup->Characteristic);
    return values.HasKey(level) ? values.GetByLevel(level) : 0;
}

} // namespace meta
