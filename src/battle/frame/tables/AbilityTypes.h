#pragma once

#include "engine/core/Enum.h"

namespace battle {

/// How an ability casts.
enum class AbilityType {
    Unknown = 0,
    AbilityWithTarget = 1,
    AbilityWithTargets = 2,
    AbilityWithoutTarget = 3,
    AbilityByRequest = 4
};
DESCRIBE_ENUM(AbilityType, Unknown, AbilityWithTarget, AbilityWithTargets, AbilityWithoutTarget, AbilityByRequest)

/// What a cast launches.
enum class ArmamentType {
    Unknown = 0,
    Projectile = 1,
    HitArea = 2,
    FullArea = 3,
    Dummy = 4,
    Bughai = 5,
    Vortex = 6,
    Gunslinger = 7,
    TargetPositionProjectile = 8,
    TargetDirectionProjectile = 9,
};
DESCRIBE_ENUM(ArmamentType, Unknown, Projectile, HitArea, FullArea, Dummy, Bughai, Vortex, Gunslinger,
              TargetPositionProjectile, TargetDirectionProjectile)

/// How an ability chooses its target.
enum class TargetsType {
    Unknown = 0,
    AbilityProducerTarget = 1,
    FastArrowTargets = 3,
    RandomEnemyInChampionAttackArea = 4,
    RandomNotZombieEnemyInVisibleArea = 5,
    NearestEnemy = 6,
    Castle = 7,
    Self = 8,
    RandomInTargetBuffer = 9,
    None = 71000,
};
DESCRIBE_ENUM(TargetsType, Unknown, AbilityProducerTarget, FastArrowTargets, RandomEnemyInChampionAttackArea,
              RandomNotZombieEnemyInVisibleArea, NearestEnemy, Castle, Self, RandomInTargetBuffer, None)

/// What makes a hit critical.
enum class CritType { ByChance = 0, ByFreezeTarget = 1 };
DESCRIBE_ENUM(CritType, ByChance, ByFreezeTarget)

/// The arc that a projectile is drawn on; `Unknown` flies flat.
enum class ProjectileTrajectoryType { Unknown = 0, BearGun = 1, Catapult = 2, Archer = 3 };
DESCRIBE_ENUM(ProjectileTrajectoryType, Unknown, BearGun, Catapult, Archer)

} // namespace battle
