/*
 * Describes an enemy as data: how it looks, moves, attacks, spawns and revives, and what it
 * resists, with one record serving a kind of monster at all its levels.
 */
#pragma once

#include "battle/effects/EffectTypes.h"
#include "battle/effects/statuses/StatusTypeId.h"
#include "battle/frame/tables/MonsterTypes.h"
#include "data/config/BaseConfig.h"

namespace battle {

struct MonsterData {
    int Id = 0;
    std::string Name;
    std::string Visual;
    std::string SpriteName;
    RangeType Range = RangeType::Melee;
    battle::MonsterType MonsterType = battle::MonsterType::Common;
    data::PartLinearData Health;
    // Holds the name of an ability rather than a damage figure.
    std::string Attack;
    std::string PassiveAttack;
    data::PartLinearData MoveSpeed;
    data::PartLinearData DeathGold;
    EnemySpawnPositionData SpawnPositionData;
    float SpawnOffset = 0;
    int Lives = 0;
    float ReviveCooldown = 0;
    float HitRadius = 0;
    float SummonAttackRange = 0;
    // This list and the next go by kind of effect and of status; VulnerabilityModifiers goes by
    // element instead and carries a figure for each.
    std::vector<EffectTypeId> EffectTypeResistances;
    std::vector<StatusTypeId> StatusTypeResistances;
    std::vector<VulnerabilityModifier> VulnerabilityModifiers;
    float ViewActiveDelay = 0;
};

/// Every kind of enemy.
class MonstersConfig final : public data::BaseConfig<int, MonsterData> {
    MonsterData ParseData(const data::ConfigRow& row) const override;
};

} // namespace battle
