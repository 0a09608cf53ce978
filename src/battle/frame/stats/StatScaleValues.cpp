/*
 * Answers what an entity's stat is right now by reading the component that holds it, not the base
 * stats or modifiers behind it. Each function has its own neutral answer for a stat it does not
 * cover: 1 where the caller multiplies and 0 where the caller adds. A new stat therefore needs a
 * case in the function that its users call, or it silently has no effect.
 */
#include "battle/frame/stats/StatScaleValues.h"

#include "battle/model/GameEntity.h"
#include "framework/Prelude.h"

// Expects a pointer named entity in the calling function, already checked for null. The cast is
// there because ExtraCasts is a whole number while the functions return float.
#define COMPONENT_OR(Name, fallback) (entity->Has##Name() ? static_cast<float>(entity->Name()) : (fallback))

namespace battle::StatScaleValues {

// clang-format off
float GetStatScaleValue(const GameEntity* entity, Stats stat) {
    if (!entity)
        return 1;
    switch (stat) {
    case Stats::Speed: return COMPONENT_OR(Speed, 1);
    case Stats::MaxHp: return COMPONENT_OR(MaxHp, 1);
    case Stats::AttackDamageScale: return COMPONENT_OR(AttackDamageScale, 1);
    case Stats::CooldownScale: return COMPONENT_OR(CooldownScale, 1);
    case Stats::ExtraCasts: return COMPONENT_OR(ExtraCasts, 0);
    case Stats::CritChanceScale: return COMPONENT_OR(CritChanceScale, 1);
    case Stats::CritDamageScale: return COMPONENT_OR(CritDamageScale, 1);
    case Stats::ExplosionRadiusScale: return COMPONENT_OR(ExplosionRadiusScale, 1);
    case Stats::ExplosionDamageScale: return COMPONENT_OR(ExplosionDamageScale, 1);
    case Stats::FreezeDurationScale: return COMPONENT_OR(FreezeDurationScale, 1);
    case Stats::FreezeValueScale: return COMPONENT_OR(FreezeValueScale, 1);
    case Stats::ZoneRadiusScale: return COMPONENT_OR(ZoneRadiusScale, 1);
    case Stats::DurationScale: return COMPONENT_OR(DurationScale, 1);
    case Stats::TurretSpawnScale: return COMPONENT_OR(TurretSpawnScale, 1);
    case Stats::TurretLifetimeScale: return COMPONENT_OR(TurretLifetimeScale, 1);
    // Also answers for WaterVulnerabilityScale and ShockwaveScale, which have the same enum value,
    // so a second case for either would not compile.
    case Stats::ArmamentScale: return COMPONENT_OR(ArmamentScale, 1);
    // The additive stats and the vulnerabilities with a value of their own end here, and give 1
    // whatever the entity carries.
    default: return 1;
    }
}

float GetStatAdditiveValue(const GameEntity* entity, Stats stat) {
    if (!entity)
        return 0;
    switch (stat) {
    case Stats::VulnerabilityBuffAdditive: return COMPONENT_OR(VulnerabilityBuffScale, 0);
    case Stats::SummonValueAdditive: return COMPONENT_OR(SummonValueAdditive, 0);
    case Stats::FreezeValueAdditive: return COMPONENT_OR(FreezeValueAdditive, 0);
    default: return 0;
    }
}

float GetStatVulnerabilityScaleValue(const GameEntity* entity, EffectGroup effectGroup) {
    if (!entity)
        return 1;
    switch (effectGroup) {
    case EffectGroup::Physic: return COMPONENT_OR(PhysicVulnerabilityScale, 1);
    case EffectGroup::Fire: return COMPONENT_OR(FireVulnerabilityScale, 1);
    case EffectGroup::Ice: return COMPONENT_OR(IceVulnerabilityScale, 1);
    case EffectGroup::Light: return COMPONENT_OR(LightVulnerabilityScale, 1);
    case EffectGroup::Water: return COMPONENT_OR(WaterVulnerabilityScale, 1);
    case EffectGroup::Nature: return COMPONENT_OR(NatureVulnerabilityScale, 1);
    case EffectGroup::Lightning: return COMPONENT_OR(LightningVulnerabilityScale, 1);
    case EffectGroup::Darkness: return COMPONENT_OR(DarknessVulnerabilityScale, 1);
    // Reached only with a real entity, since a null one has already returned 1 for whatever group
    // was asked.
    default: Fail("Vulnerability to the effect group '{0}' is not implemented", effectGroup);
    }
}
// clang-format on

} // namespace battle::StatScaleValues
