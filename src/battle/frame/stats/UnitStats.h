#pragma once

#include "battle/frame/stats/AbilityStats.h"
#include "battle/frame/tables/MonsterTypes.h"
#include "battle/units/traps/TrapType.h"
#include "battle/units/turrets/TurretType.h"

namespace battle {

struct ChampionStats {
    std::string Name;
    AbilityStatsPtr Attack;
};

/// What a champion's card describes.
struct ChampionViewStats {
    std::string Name;
    /// The champion's own attack.
    AbilityStatsPtr ProducerAttack;
    /// The attack of what the champion puts on the field.
    AbilityStatsPtr EntityAttack;
};

struct EnemyStats {
    std::string Name;
    int ConfigId = 0;
    std::string Visual;
    battle::RangeType RangeType = battle::RangeType::Melee;
    battle::MonsterType MonsterType = battle::MonsterType::Common;
    AbilityStatsPtr Attack;
    AbilityStatsPtr PassiveAttack;
    float Health = 0;
    float MoveSpeed = 0;
    int DeathGold = 0;
    EnemySpawnPositionData SpawnPositionData;
    float SpawnOffset = 0;
    int Lives = 0;
    float ReviveCooldown = 0;
    float HitRadius = 0;
    float SummonAttackRange = 0;
    std::vector<EffectTypeId> EffectResistances;
    std::vector<StatusTypeId> StatusResistances;
    std::vector<VulnerabilityModifier> VulnerabilityModifiers;
    float ViewActiveDelay = 0;
};

struct SummonAllyStats {
    std::string Name;
    std::string Visual;
    float Health = 0;
    AbilityStatsPtr Attack;
    AbilityStatsPtr AbilityOnSpawn;
    float Speed = 0;
    float HitRadius = 0;
    float ChaseRadius = 0;
    float AttackRange = 0;
};

struct TrapStats {
    std::string Name;
    TrapType Type = TrapType::Unknown;
    /// Only the names that are abilities.
    std::vector<AbilityStatsPtr> Attacks;
    data::StatScaleValue Health;
    float HitRadius = 0;
    std::string Visual;
    data::StatScaleValue Cooldown;
};

struct TurretStats {
    std::string Name;
    std::string Visual;
    battle::TurretType TurretType = battle::TurretType::Tesla;
    AbilityStatsPtr Attack;
    data::StatScaleValue Lifetime;
};

struct ZoneStats {
    /// What the zone gives to each unit that enters it: only the names that are abilities.
    std::vector<AbilityStatsPtr> AbilityStats;
};

} // namespace battle
