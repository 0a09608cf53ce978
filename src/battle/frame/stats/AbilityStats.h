#pragma once

#include "battle/frame/tables/AbilitySetups.h"
#include "battle/frame/tables/EffectSetup.h"
#include "data/CollisionLayer.h"

#include <memory>

namespace battle {

/// An ability's row resolved for one unit level and rarity.
struct AbilityStats {
    battle::AbilityType AbilityType = battle::AbilityType::Unknown;
    battle::ArmamentType ArmamentType = battle::ArmamentType::Unknown;
    battle::TargetsType TargetsType = battle::TargetsType::Unknown;
    bool CalculateViewAttack = false;
    bool ApplyPotentialEffectOnCast = false;
    battle::TargetSelectionData TargetSelectionData;
    bool AnimateOnlyFirstCast = false;
    std::vector<EffectSetup> Effects;
    std::vector<StatusSetup> Statuses;
    data::StatScaleValue Cooldown;
    /// The wind-up of each cast of a series; the last entry repeats.
    std::vector<float> CastTime;
    /// Casts in one series.
    int CastAmount = 0;
    /// Series before the ability is used up; 0 for no limit.
    int AbilityAmount = 0;
    bool IsAttackAbility = false;
    std::string HitEffectType;
    std::string HitSound;
    std::string ProducerFx;
    std::vector<data::CollisionLayer> CollisionLayers;
    data::StatScaleValue ArmamentScale;
    std::optional<battle::CritSetup> CritSetup;
    std::optional<battle::ProjectileSetup> ProjectileSetup;
    std::optional<battle::FullAreaSetup> FullAreaSetup;
    std::optional<battle::HitAreaSetup> HitAreaSetup;
    std::optional<battle::TeslaSetup> TeslaSetup;
    std::optional<battle::LaserSetup> LaserSetup;
    std::optional<battle::PierceSetup> PierceSetup;
};

/// Shared by a unit and the abilities made from it, which only read it. Null stands for a name that is no ability.
using AbilityStatsPtr = std::shared_ptr<const AbilityStats>;

} // namespace battle
