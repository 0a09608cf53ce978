/*
 * Lists the kinds of buff that a row of the buffs table can have. `BuffsConfig` reads the kind
 * from the row, and `BuffsFactory` turns it into the flag that the new entity carries.
 */
#pragma once

#include "framework/Prelude.h"

namespace battle {

// No kind has the value 0, so a `BuffData` that was never filled in matches none and
// `BuffsFactory` fails on it. The numbers are fixed by hand and skip 12. A new kind needs an entry
// here, in the list below and in the factory's `TypeFlags`.
enum class BuffType {
    CooldownScale = 1,
    ExtraCast = 2,
    AttackDamageScale = 3,
    CritDamageScale = 4,
    CritChanceScale = 5,
    ExplosionDamageScale = 6,
    ExplosionRadiusScale = 7,
    FreezeDurationScale = 8,
    FreezeValueScale = 9,
    ZoneRadiusScale = 10,
    DurationScale = 11,
    TurretSpawnScale = 13,
    TurretLifetimeScale = 14,
    FreezeValueAdditive = 15,
    SummonValueAdditive = 16,
    // A kind with a flag of its own: the factory does not split it into the element kinds that
    // follow.
    AllVulnerabilityScale = 17,
    PhysicVulnerabilityScale = 18,
    FireVulnerabilityScale = 19,
    IceVulnerabilityScale = 20,
    WaterVulnerabilityScale = 21,
    NatureVulnerabilityScale = 22,
    LightVulnerabilityScale = 23,
    LightningVulnerabilityScale = 24,
    DarknessVulnerabilityScale = 25,
    ArmamentScale = 26,
    ShockwaveScale = 27,
    DividedDamageRicochetBuff = 28,
    ExtraEffect = 29,
};
DESCRIBE_ENUM(BuffType, CooldownScale, ExtraCast, AttackDamageScale, CritDamageScale, CritChanceScale,
              ExplosionDamageScale, ExplosionRadiusScale, FreezeDurationScale, FreezeValueScale, ZoneRadiusScale,
              DurationScale, TurretSpawnScale, TurretLifetimeScale, FreezeValueAdditive, SummonValueAdditive,
              AllVulnerabilityScale, PhysicVulnerabilityScale, FireVulnerabilityScale, IceVulnerabilityScale,
              WaterVulnerabilityScale, NatureVulnerabilityScale, LightVulnerabilityScale, LightningVulnerabilityScale,
              DarknessVulnerabilityScale, ArmamentScale, ShockwaveScale, DividedDamageRicochetBuff, ExtraEffect)

} // namespace battle
