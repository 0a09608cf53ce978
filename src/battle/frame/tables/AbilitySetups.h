#pragma once

#include "battle/frame/tables/AbilityTypes.h"
#include "data/config/ScaleData.h"
#include "framework/Prelude.h"

namespace battle {

/// How an ability moves between targets, and what it does when it has none.
struct TargetSelectionData {
    bool ChangeTargetsEveryCast = false;
    bool AttackAnyEnemyIfAllProcessed = false;
    bool NeedWaitForTarget = false;

    FIELDS(ChangeTargetsEveryCast, AttackAnyEnemyIfAllProcessed, NeedWaitForTarget)
};

/// When an ability's hits are critical, and how much harder they are then.
struct CritSetup {
    battle::CritType CritType = battle::CritType::ByChance;
    /// Decide for each target that is hit, instead of once for the cast.
    bool DifferentForAll = false;
    float CritChance = 0;
    float DamageScale = 0;

    FIELDS(CritType, DifferentForAll, CritChance, DamageScale)
};

struct ProjectileSetup {
    /// The view's name in "Projectiles/".
    std::string Projectile;
    float ProjectileSpeed = 0;
    ProjectileTrajectoryType MoveByTrajectory = ProjectileTrajectoryType::Unknown;
    std::string OnHitGroundEffect;

    FIELDS(Projectile, ProjectileSpeed, MoveByTrajectory, OnHitGroundEffect)
};

struct FullAreaSetup {
    std::string CastVFX;
    std::string TargetVFX;

    FIELDS(CastVFX, TargetVFX)
};

struct HitAreaSetup {
    data::StatScaleValue Radius;
    std::string Vfx;
    /// The effect's size for each unit of radius.
    float VfxStartScale = 1;
};

/// The look of a chain of lightning.
struct TeslaSetup {
    std::string LightningMaterial;

    FIELDS(LightningMaterial)
};

/// The look of a steady beam.
struct LaserSetup {
    std::string LightningMaterial;

    FIELDS(LightningMaterial)
};

struct PierceSetup {
    /// How many further targets an armament passes through.
    int Pierce = 0;
    bool IsRicochetable = false;

    FIELDS(Pierce, IsRicochetable)
};

} // namespace battle
