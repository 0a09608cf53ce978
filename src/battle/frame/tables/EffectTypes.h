/*
 * Gives the battle tables their shared vocabulary: what an effect does, which element it carries,
 * which statuses exist, and what a summon or turret effect puts on the field and where. Each enum
 * is followed by a DESCRIBE_ENUM list that repeats its enumerators by name, so a new one has to be
 * added in both places. Zero stands for Unknown or None throughout, which keeps a zeroed or
 * defaulted value apart from the real choices.
 */
#pragma once

#include "engine/core/Enum.h"

namespace battle {

/// What an effect does to its target.
enum class EffectTypeId {
    Unknown = 0,
    Damage = 1,
    ShockWave = 2,
    ManaRegen = 3,
    // The number 4 is not used, nor is 11 further down, so the values are not a gapless index into
    // an array of types.
    DeathAbility = 5,
    CastAbility = 6,
    Heal = 7,
    Zone = 8,
    Summon = 9,
    Trap = 10,
    Turret = 12,
    Kill = 13,
    Fragments = 14,
};
DESCRIBE_ENUM(EffectTypeId, Unknown, Damage, ShockWave, ManaRegen, DeathAbility, CastAbility, Heal, Zone, Summon, Trap,
              Turret, Kill, Fragments)

/// The element of a damage effect. `All` matches every element.
enum class EffectGroup {
    Unknown = 0,
    Physic = 1,
    Fire = 2,
    Ice = 3,
    Light = 4,
    Water = 5,
    Nature = 6,
    Lightning = 7,
    Darkness = 8,
    // Set far above the elements, so that new ones can be numbered on from 9 without reaching it.
    All = 9999,
};
DESCRIBE_ENUM(EffectGroup, Unknown, Physic, Fire, Ice, Light, Water, Nature, Lightning, Darkness, All)

/// Targets that an effect skips.
enum class NotApplyToType { None = 0, EnemyBoss = 1 };
DESCRIBE_ENUM(NotApplyToType, None, EnemyBoss)

/// The kinds of timed status.
enum class StatusTypeId {
    Unknown = 0,
    Freeze = 1,
    Slow = 2,
    AttackDamageBonus = 3,
    AttackSpeedBonus = 4,
    AllVulnerability = 5,
    Bury = 6,
    InvisibleToEnemies = 7,
    AttackInability = 8,
    Stun = 9,
    FireVulnerability = 10,
    WaterVulnerability = 11,
    NatureVulnerability = 12,
    LightVulnerability = 13,
    DarknessVulnerability = 14,
    LightningVulnerability = 15,
    Poison = 16,
    Fast = 17,
    SpawnEnemyOnDeath = 18,
};
DESCRIBE_ENUM(StatusTypeId, Unknown, Freeze, Slow, AttackDamageBonus, AttackSpeedBonus, AllVulnerability, Bury,
              InvisibleToEnemies, AttackInability, Stun, FireVulnerability, WaterVulnerability, NatureVulnerability,
              LightVulnerability, DarknessVulnerability, LightningVulnerability, Poison, Fast, SpawnEnemyOnDeath)

/// What a summon, trap or zone effect brings onto the field.
enum class SummonUnitType {
    Unknown = 0,
    AllyKnight = 1,
    AllyStone = 2,
    Enemy = 3,
    WolfPit = 4,
    CatapultTrap = 5,
    Zone = 6,
};
DESCRIBE_ENUM(SummonUnitType, Unknown, AllyKnight, AllyStone, Enemy, WolfPit, CatapultTrap, Zone)

enum class SummonSpawnPosition { Unknown = 0, NearTarget = 1, LineNearCastle = 2, RandomPoint = 3 };
DESCRIBE_ENUM(SummonSpawnPosition, Unknown, NearTarget, LineNearCastle, RandomPoint)

enum class TurretSpawnPosition { Unknown = 0, RandomInCenterRectangle = 1 };
DESCRIBE_ENUM(TurretSpawnPosition, Unknown, RandomInCenterRectangle)

/// How strongly one element hurts a monster.
struct VulnerabilityModifier {
    EffectGroup Group = EffectGroup::Unknown;
    float Value = 0;

    // Equal means the same group and exactly the same float, with no tolerance: 1.5 and 1.5001
    // differ.
    bool operator==(const VulnerabilityModifier&) const = default;
};

} // namespace battle
