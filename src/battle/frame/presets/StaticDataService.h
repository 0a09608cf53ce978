/*
 * Offers the battle's presets behind an interface, with one implementation that owns them all.
 * LoadAll has to run first; after that the getters return references into the service's own store,
 * and the damage text methods compute fresh values from it. The preset types are merely declared
 * here, so code that includes this header does not pull in their definitions.
 */
#pragma once

#include "framework/Prelude.h"

namespace ui {
// Declarations are enough to return references. Code that reads a preset's fields must include the
// header that defines it.
struct CameraShakePreset;
struct JumpAnimationPreset;
struct RarityColorPreset;
struct SummonInfoColorPreset;
} // namespace ui

namespace battle {

struct AreasPreset;
struct BughaiSkillPreset;
struct DamageFlyTextBasePreset;
struct DamageFlyTextPreset;
struct EnemySpawnPreset;
struct FindTargetPreset;
struct GoldMinerPreset;
struct OnHitEffectPreset;
struct ProjectileTrajectoryPreset;
struct RangedEnemiesPreset;
struct ShockwavePreset;
struct SummonSpawnPreset;
struct TurretSpawnPreset;
struct VortexTrajectoryPreset;

/// The designers' presets for the battle and a few menu screens. Reading one before `LoadAll` throws.
class IStaticDataService {
public:
    // Virtual, so that the service can be destroyed through a pointer to this interface.
    virtual ~IStaticDataService() = default;

    // Comes before every other method here. Calling it again is allowed and keeps the presets that
    // are already loaded.
    virtual void LoadAll() = 0;

    // Each getter bears the name of its preset type or one close to it, and within the class such
    // a name hides the type; hence the namespace in front of each return type. The references
    // point into the service, so callers must not keep them beyond its lifetime.
    virtual const battle::ProjectileTrajectoryPreset& ProjectileTrajectoryPreset() const = 0;
    virtual const battle::DamageFlyTextBasePreset& DamageFlyTextBasePreset() const = 0;
    virtual const battle::DamageFlyTextPreset& DamageFlyTextPreset() const = 0;
    virtual const battle::OnHitEffectPreset& HitEffectPreset() const = 0;
    virtual const ui::CameraShakePreset& CameraShakePreset() const = 0;
    virtual const battle::BughaiSkillPreset& BughaiSkillPreset() const = 0;
    virtual const ui::JumpAnimationPreset& JumpAnimationPreset() const = 0;
    virtual const battle::ShockwavePreset& ShockwavePreset() const = 0;
    virtual const battle::GoldMinerPreset& GoldMinerPreset() const = 0;
    virtual const battle::RangedEnemiesPreset& RangedEnemiesPreset() const = 0;
    virtual const ui::SummonInfoColorPreset& SummonInfoColorPreset() const = 0;
    virtual const ui::RarityColorPreset& RarityColorPreset() const = 0;
    virtual const battle::EnemySpawnPreset& EnemySpawnPreset() const = 0;
    virtual const battle::FindTargetPreset& FindTargetPreset() const = 0;
    virtual const battle::TurretSpawnPreset& TurretSpawnPreset() const = 0;
    virtual const battle::VortexTrajectoryPreset& VortexTrajectoryPreset() const = 0;
    virtual const battle::AreasPreset& AreasPreset() const = 0;
    virtual const battle::SummonSpawnPreset& SummonSpawnPreset() const = 0;

    /// Each call of the last three draws anew from the preset's ranges.
    virtual Vector3 DamageTextFlyHeight() const = 0;
    // A sideways and vertical shift; z is 0.
    virtual Vector3 DamageTextOffset() const = 0;
    virtual float DamageTextScale() const = 0;
    virtual float DamageTextLifetime() const = 0;

    // Answered by the hit effect preset, which makes it subject to the same loading rule as the
    // getters.
    virtual Color GetTargetColor(const std::string& hitEffectType) const = 0;
};

// Holds its data behind a pointer to a nested type that is defined in the source file, so adding a
// preset changes that type without changing this class's layout.
class StaticDataService final : public IStaticDataService {
public:
    StaticDataService();
    // Declared here and defined in the source file, since Presets is still incomplete at this
    // point and the unique pointer could not delete it.
    ~StaticDataService() override;

    void LoadAll() override;

    const battle::ProjectileTrajectoryPreset& ProjectileTrajectoryPreset() const override;
    const battle::DamageFlyTextBasePreset& DamageFlyTextBasePreset() const override;
    const battle::DamageFlyTextPreset& DamageFlyTextPreset() const override;
    const battle::OnHitEffectPreset& HitEffectPreset() const override;
    const ui::CameraShakePreset& CameraShakePreset() const override;
    const battle::BughaiSkillPreset& BughaiSkillPreset() const override;
    const ui::JumpAnimationPreset& JumpAnimationPreset() const override;
    const battle::ShockwavePreset& ShockwavePreset() const override;
    const battle::GoldMinerPreset& GoldMinerPreset() const override;
    const battle::RangedEnemiesPreset& RangedEnemiesPreset() const override;
    const ui::SummonInfoColorPreset& SummonInfoColorPreset() const override;
    const ui::RarityColorPreset& RarityColorPreset() const override;
    const battle::EnemySpawnPreset& EnemySpawnPreset() const override;
    const battle::FindTargetPreset& FindTargetPreset() const override;
    const battle::TurretSpawnPreset& TurretSpawnPreset() const override;
    const battle::VortexTrajectoryPreset& VortexTrajectoryPreset() const override;
    const battle::AreasPreset& AreasPreset() const override;
    const battle::SummonSpawnPreset& SummonSpawnPreset() const override;

    Vector3 DamageTextFlyHeight() const override;
    Vector3 DamageTextOffset() const override;
    float DamageTextScale() const override;
    float DamageTextLifetime() const override;
    Color GetTargetColor(const std::string& hitEffectType) const override;

private:
    struct Presets;
    // Getters should read through this and not through the pointer, so that an early read fails
    // with a message.
    const Presets& Loaded() const;

    // Null until LoadAll succeeds, which is how the service knows whether it is loaded. It is
    // never reset or replaced afterwards.
    std::unique_ptr<Presets> _presets;
};

} // namespace battle
