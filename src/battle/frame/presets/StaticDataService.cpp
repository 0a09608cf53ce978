/*
 * Loads all presets in one go and keeps them for the life of the service. Each getter goes through
 * one check that loading has happened and returns a reference into the shared store. The damage
 * text methods build on those getters, turning the stored ranges into random values for a single
 * number.
 */
#include "battle/frame/presets/StaticDataService.h"

#include "battle/effects/OnHitEffectPreset.h"
#include "battle/effects/ShockwavePreset.h"
#include "battle/effects/TrajectoryPresets.h"
#include "battle/frame/presets/Presets.h"
#include "battle/units/UnitPresets.h"
#include "engine/assets/Resources.h"
#include "ui/animation/JumpAnimationPreset.h"
#include "ui/camera/CameraShaker.h"
#include "ui/widgets/ColorPresets.h"

namespace battle {

namespace {

constexpr const char* PresetsFolder = "Presets/";

template <class Preset>
Preset Load() {
    // The resource path is the folder followed by the type's name, so renaming a preset type also
    // changes where its data is looked for.
    return Resources::LoadData<Preset>(PresetsFolder + TypeName<Preset>());
}

// Takes x as the low end and y as the high end: (0.8, 1.2) gives a value between 0.8 and 1.2.
float RandomIn(Vector2 range) {
    return Random::Range(range.x, range.y);
}

} // namespace

// Each member loads itself in its initializer, so constructing this struct is what loads the data;
// a new preset needs just a member here and a getter. The types are written with their namespace
// because, inside the service's scope, the bare names would find the getters of the same name.
struct StaticDataService::Presets {
    battle::ProjectileTrajectoryPreset ProjectileTrajectory = Load<battle::ProjectileTrajectoryPreset>();
    battle::DamageFlyTextBasePreset DamageFlyTextBase = Load<battle::DamageFlyTextBasePreset>();
    battle::DamageFlyTextPreset DamageFlyText = Load<battle::DamageFlyTextPreset>();
    battle::OnHitEffectPreset HitEffect = Load<battle::OnHitEffectPreset>();
    ui::CameraShakePreset CameraShake = Load<ui::CameraShakePreset>();
    battle::BughaiSkillPreset BughaiSkill = Load<battle::BughaiSkillPreset>();
    ui::JumpAnimationPreset JumpAnimation = Load<ui::JumpAnimationPreset>();
    battle::ShockwavePreset Shockwave = Load<battle::ShockwavePreset>();
    battle::GoldMinerPreset GoldMiner = Load<battle::GoldMinerPreset>();
    battle::RangedEnemiesPreset RangedEnemies = Load<battle::RangedEnemiesPreset>();
    ui::SummonInfoColorPreset SummonInfoColor = Load<ui::SummonInfoColorPreset>();
    ui::RarityColorPreset RarityColor = Load<ui::RarityColorPreset>();
    battle::EnemySpawnPreset EnemySpawn = Load<battle::EnemySpawnPreset>();
    battle::FindTargetPreset FindTarget = Load<battle::FindTargetPreset>();
    battle::TurretSpawnPreset TurretSpawn = Load<battle::TurretSpawnPreset>();
    battle::VortexTrajectoryPreset VortexTrajectory = Load<battle::VortexTrajectoryPreset>();
    battle::AreasPreset Areas = Load<battle::AreasPreset>();
    battle::SummonSpawnPreset SummonSpawn = Load<battle::SummonSpawnPreset>();
};

StaticDataService::StaticDataService() = default;
// Defined here rather than in the header, because destroying the unique pointer needs the complete
// Presets type.
StaticDataService::~StaticDataService() = default;

void StaticDataService::LoadAll() {
    // A second call keeps the loaded presets, so references handed out earlier stay valid. If a
    // load throws, the pointer stays null and the getters go on failing as before.
    if (!_presets)
        _presets = std::make_unique<Presets>();
    // Runs on every call, including those that load nothing.
    _presets->SummonSpawn.Validate();
}

// The single gate for all getters: it fails with a clear message instead of dereferencing a null
// pointer.
const StaticDataService::Presets& StaticDataService::Loaded() const {
    if (!_presets)
        Fail("The battle presets are not loaded yet");
    return *_presets;
}

// The return type can be written without its namespace here, as it stands before the class name
// and is looked up outside the class. The same holds for the getters below.
const ProjectileTrajectoryPreset& StaticDataService::ProjectileTrajectoryPreset() const {
    return Loaded().ProjectileTrajectory;
}

const DamageFlyTextBasePreset& StaticDataService::DamageFlyTextBasePreset() const {
    return Loaded().DamageFlyTextBase;
}

const DamageFlyTextPreset& StaticDataService::DamageFlyTextPreset() const {
    return Loaded().DamageFlyText;
}

const OnHitEffectPreset& StaticDataService::HitEffectPreset() const {
    return Loaded().HitEffect;
}

const ui::CameraShakePreset& StaticDataService::CameraShakePreset() const {
    return Loaded().CameraShake;
}

const BughaiSkillPreset& StaticDataService::BughaiSkillPreset() const {
    return Loaded().BughaiSkill;
}

const ui::JumpAnimationPreset& StaticDataService::JumpAnimationPreset() const {
    return Loaded().JumpAnimation;
}

const ShockwavePreset& StaticDataService::ShockwavePreset() const {
    return Loaded().Shockwave;
}

const GoldMinerPreset& StaticDataService::GoldMinerPreset() const {
    return Loaded().GoldMiner;
}

const RangedEnemiesPreset& StaticDataService::RangedEnemiesPreset() const {
    return Loaded().RangedEnemies;
}

const ui::SummonInfoColorPreset& StaticDataService::SummonInfoColorPreset() const {
    return Loaded().SummonInfoColor;
}

const ui::RarityColorPreset& StaticDataService::RarityColorPreset() const {
    return Loaded().RarityColor;
}

const EnemySpawnPreset& StaticDataService::EnemySpawnPreset() const {
    return Loaded().EnemySpawn;
}

const FindTargetPreset& StaticDataService::FindTargetPreset() const {
    return Loaded().FindTarget;
}

const TurretSpawnPreset& StaticDataService::TurretSpawnPreset() const {
    return Loaded().TurretSpawn;
}

const VortexTrajectoryPreset& StaticDataService::VortexTrajectoryPreset() const {
    return Loaded().VortexTrajectory;
}

const AreasPreset& StaticDataService::AreasPreset() const {
    return Loaded().Areas;
}

const SummonSpawnPreset& StaticDataService::SummonSpawnPreset() const {
    return Loaded().SummonSpawn;
}

// A fixed rise along y, the same for every damage number; nothing is drawn at random.
Vector3 StaticDataService::DamageTextFlyHeight() const {
    return {0, DamageFlyTextBasePreset().FlyHeight, 0};
}

Vector3 StaticDataService::DamageTextOffset() const {
    // The two axes are drawn independently, x first. Separate statements keep that order plain;
    // swapping them would change the results for a given random sequence.
    const float x = RandomIn(DamageFlyTextBasePreset().HorizontalOffsetRange);
    const float y = RandomIn(DamageFlyTextBasePreset().VerticalOffsetRange);
    return {x, y, 0};
}

float StaticDataService::DamageTextScale() const {
    return RandomIn(DamageFlyTextBasePreset().TextScaleRange);
}

float StaticDataService::DamageTextLifetime() const {
    return RandomIn(DamageFlyTextBasePreset().LifetimeRange);
}

// Depends on the hit effect preset, so it too fails before loading.
Color StaticDataService::GetTargetColor(const std::string& hitEffectType) const {
    return HitEffectPreset().GetTargetColor(hitEffectType);
}

} // namespace battle
