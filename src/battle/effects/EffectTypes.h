/*
 * Defines the vocabulary of battle effects: their kinds, the elements of a hit, and the
 * per-element factor on damage.
 */
#pragma once

#include "engine/core/Enum.h"

namespace battle {

// The numbers are written out and skip 4 and 11, so a kind added in between does not shift the
// others. A new kind also has to be added to the list below.
enum class EffectTypeId {
    Unknown = 0,
    Damage = 1,
    ShockWave = 2,
    ManaRegen = 3,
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

/// The element of a hit.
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
    All = 9999,
};
DESCRIBE_ENUM(EffectGroup, Unknown, Physic, Fire, Ice, Light, Water, Nature, Lightning, Darkness, All)

enum class NotApplyToType { None = 0, EnemyBoss = 1 };
DESCRIBE_ENUM(NotApplyToType, None, EnemyBoss)

/// The factor on the damage of one element that a monster takes.
struct VulnerabilityModifier {
    EffectGroup Group = EffectGroup::Unknown;
    float Value = 0;

    // Compares both fields, the factor by exact float equality.
    bool operator==(const VulnerabilityModifier&) const = default;
};

} // namespace battle
