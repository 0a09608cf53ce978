#pragma once

#include "battle/effects/EffectTypes.h"
#include "battle/effects/statuses/StatusTypeId.h"
#include "battle/units/summons/SummonTypes.h"
#include "data/config/ScaleData.h"
#include "framework/Prelude.h"

namespace battle {

enum class TurretSpawnPosition { Unknown = 0, RandomInCenterRectangle = 1 };
DESCRIBE_ENUM(TurretSpawnPosition, Unknown, RandomInCenterRectangle)

/// What a summon, zone or trap effect brings onto the field, and where.
struct SummonSetup {
    /// The row of the effects table that brings it, for a miss to name.
    std::string EffectId;
    int SummonId = 0;
    std::optional<data::StatScaleValue> SummonAmount;
    SummonUnitType SummonType = SummonUnitType::Unknown;
    battle::SummonSpawnPosition SummonSpawnPosition = battle::SummonSpawnPosition::Unknown;
    bool SpawnOnUsedPositions = false;
};

/// What a turret effect builds, and where.
struct TurretSetup {
    int TurretId = 0;
    TurretSpawnPosition Position = TurretSpawnPosition::Unknown;
    std::string SpawnFx;
};

/// One effect of an ability at one unit level. Every armament carries its own copy, which it may weaken.
struct EffectSetup {
    battle::EffectTypeId EffectTypeId = battle::EffectTypeId::Unknown;
    std::vector<EffectGroup> EffectGroups;
    std::optional<data::StatScaleValue> ValueData;
    std::string StringValue;
    std::vector<NotApplyToType> NotApplyTo;
    std::optional<std::string> EffectFx;
    std::optional<battle::SummonSetup> SummonSetup;
    std::optional<battle::TurretSetup> TurretSetup;
};

/// One status of an ability at one unit level.
struct StatusSetup {
    battle::StatusTypeId StatusTypeId = battle::StatusTypeId::Unknown;
    data::StatScaleValue Value;
    std::optional<data::StatScaleValue> Period;
    std::string StringValue;
    std::optional<engine::Color> Color;
    std::optional<std::string> Fx;
    std::optional<data::StatScaleValue> Duration;
};

/// Multiplies the base scale of every effect of one type.
void ScaleEffects(std::vector<EffectSetup>& effects, EffectTypeId type, float factor);

} // namespace battle
