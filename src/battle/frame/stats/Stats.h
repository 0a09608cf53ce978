#pragma once

#include "engine/core/Enum.h"

#include <array>

namespace battle {

/// The kinds of number that statuses, buffs and runes can change on a unit.
/// `ArmamentScale`, `WaterVulnerabilityScale` and `ShockwaveScale` are three names of one stat.
enum class Stats {
    Unknown = 0,
    Speed = 1,
    MaxHp = 3,
    AttackDamageScale = 4,
    AttackSpeedScale = 5,
    CooldownScale = 6,
    ExtraCasts = 7,
    CritChanceScale = 8,
    CritDamageScale = 9,
    ExplosionRadiusScale = 10,
    ExplosionDamageScale = 11,
    ArmamentScale = 24,
    FreezeDurationScale = 12,
    FreezeValueScale = 13,
    ZoneRadiusScale = 14,
    DurationScale = 15,
    TurretSpawnScale = 16,
    TurretLifetimeScale = 17,
    FreezeValueAdditive = 18,
    SummonValueAdditive = 19,
    VulnerabilityBuffAdditive = 20,
    PhysicVulnerabilityScale = 21,
    FireVulnerabilityScale = 22,
    IceVulnerabilityScale = 23,
    WaterVulnerabilityScale = 24,
    NatureVulnerabilityScale = 25,
    LightVulnerabilityScale = 26,
    DarknessVulnerabilityScale = 27,
    LightningVulnerabilityScale = 28,
    ShockwaveScale = 24,
};
DESCRIBE_ENUM(Stats, Unknown, Speed, MaxHp, AttackDamageScale, AttackSpeedScale, CooldownScale, ExtraCasts,
              CritChanceScale, CritDamageScale, ExplosionRadiusScale, ExplosionDamageScale, ArmamentScale,
              FreezeDurationScale, FreezeValueScale, ZoneRadiusScale, DurationScale, TurretSpawnScale,
              TurretLifetimeScale, FreezeValueAdditive, SummonValueAdditive, VulnerabilityBuffAdditive,
              PhysicVulnerabilityScale, FireVulnerabilityScale, IceVulnerabilityScale, WaterVulnerabilityScale,
              NatureVulnerabilityScale, LightVulnerabilityScale, DarknessVulnerabilityScale,
              LightningVulnerabilityScale, ShockwaveScale)

/// One number for every stat, all 0 at first.
class StatValues {
public:
    float& operator[](Stats stat) { return _values.at(static_cast<size_t>(stat)); }
    float operator[](Stats stat) const { return _values.at(static_cast<size_t>(stat)); }
    bool operator==(const StatValues&) const = default;

private:
    std::array<float, static_cast<size_t>(Stats::LightningVulnerabilityScale) + 1> _values{};
};

/// The kind of unit, which decides how its abilities grow with rarity.
enum class StatsUnit { Champion = 0, BattleSkill = 1, Default = 9999 };
DESCRIBE_ENUM(StatsUnit, Champion, BattleSkill, Default)

/// What a champion puts on the field, and so whose attack its card describes.
enum class ChampionStatType { ChampionStats = 0, TurretStats = 1, SummonStats = 2, ZoneStats = 3 };
DESCRIBE_ENUM(ChampionStatType, ChampionStats, TurretStats, SummonStats, ZoneStats)

/// The keys of the rarity tables.
enum class StatTypes { Health = 0, Attack = 1, AttackSpeed = 2 };
DESCRIBE_ENUM(StatTypes, Health, Attack, AttackSpeed)

} // namespace battle
