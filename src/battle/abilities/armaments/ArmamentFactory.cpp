/*
 * Assembles armament entities in layers: effects and crit first, then size, pierce and ricochet,
 * then for flying ones the view, speed and hit radius, and last what sets each kind apart. It also
 * makes the potential effects that book damage on a target ahead of the hit. Callers complete some
 * results themselves, adding the target id, position or direction and starting the movement, so a
 * fresh projectile does not yet know where to go.
 */
#include "battle/abilities/armaments/ArmamentFactory.h"

#include "battle/abilities/damage/ScaleDataService.h"
#include "battle/abilities/targets/TargetCollectionEntityExtensions.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "battle/effects/TrajectoryPresets.h"
#include "battle/frame/movement/TrajectoryData.h"
#include "battle/frame/presets/StaticDataService.h"
#include "battle/frame/stats/AbilityStats.h"
#include "battle/model/GameContext.h"

namespace battle {
namespace {

// Measured from the centre, so the box is 14 wide, 2 high and 24 deep.
constexpr Vector3 FullAreaHalfExtents{7, 1, 12};
/// For armaments that might never hit enough to be finished.
constexpr float LifetimeSeconds = 15;

/// The setups are copies, so that one armament can be weakened without touching its ability.
GameEntity& CreateEffectBase(const GameEntity& ability, const GameEntity& cast) {
    // The producer recorded here is the ability, not the unit; armaments get the unit separately
    // as their ability producer.
    GameEntity& entity = CreateGameEntity::Empty().AddProducerId(ability.Id()).SetCrit(cast.IsCrit());
    if (ability.HasEffectSetups())
        entity.AddEffectSetups(ability.EffectSetups());
    if (ability.HasStatusSetups())
        entity.AddStatusSetups(ability.StatusSetups());
    // Unlike the effects, the crit setup is passed on as a handle, so a change made through one
    // entity would show in the others that hold it.
    if (ability.HasCritSetup())
        entity.AddCritSetup(ability.CritSetupHandle());
    return entity;
}

// Starts with an empty buffer; what fills it is not the factory's concern.
GameEntity& CollectTargets(GameEntity& armament) {
    return armament.AddTargetBuffer(NewTargetBuffer()).SetCastEveryFrame();
}

/// For an armament that travels on past its targets.
GameEntity& HitEachTargetOnce(GameEntity& armament) {
    // Replaced rather than added, because a ricochetable armament already got this buffer in
    // CreateArmamentBase. The timer ends an armament that flies on without meeting anyone.
    return CollectTargets(armament).ReplaceProcessedTargetBuffer({}).AddSelfDestructTimer(LifetimeSeconds);
}

GameEntity& CoverArea(GameEntity& armament, Vector3 at) {
    // Pierce keeps an area waiting for further victims, who may never come.
    if (armament.HasPierce())
        armament.AddSelfDestructTimer(LifetimeSeconds);
    // The area has no view of its own, and a virtual object gives it its position.
    return CollectTargets(armament.AddPhysicObject(VirtualPhysicObject::At(at)));
}

} // namespace

// Books on behalf of a cast that has not landed yet. The entity owns its copies of the effects, so
// a caller may rescale them, as the giving back of booked damage does.
GameEntity& ArmamentFactory::CreatePotentialEffects(const GameEntity& ability, const GameEntity& abilityCast,
                                                    int targetId) {
    return CreateEffectBase(ability, abilityCast).AddTargetId(targetId).SetPotentialEffect();
}

// For an armament already under way. The producer is taken over from the armament and is therefore
// the ability, just as in a booking made from a cast.
GameEntity& ArmamentFactory::CreatePotentialEffects(const GameEntity& armament, int targetId) {
    // It shares the armament's setups, and so books the damage as the ricochet is about to weaken it.
    GameEntity& booking = CreateGameEntity::Empty().AddProducerId(armament.ProducerId()).SetCrit(armament.IsCrit());
    // Handles, not copies: if the armament's damage is halved from 100 to 50 afterwards, this
    // booking falls to 50 with it.
    if (armament.HasEffectSetups())
        booking.AddEffectSetups(armament.EffectSetupsHandle());
    if (armament.HasStatusSetups())
        booking.AddStatusSetups(armament.StatusSetupsHandle());
    if (armament.HasCritSetup())
        booking.AddCritSetup(armament.CritSetupHandle());
    return booking.AddTargetId(targetId).SetPotentialEffect();
}

// Hits without travelling or searching, so it gets no target buffer. The caller must add the
// target id.
GameEntity& ArmamentFactory::CreateDummyArmament(const GameEntity& ability, const GameEntity& abilityCast,
                                                 GameEntity& abilityProducer, Vector3 at) {
    return CreateArmamentBase(ability, abilityCast, abilityProducer)
        .AddPhysicObject(VirtualPhysicObject::At(at))
        .SetHitImmediately();
}

GameEntity& ArmamentFactory::CreateHitAreaArmament(const GameEntity& ability, const GameEntity& abilityCast,
                                                   GameEntity& abilityProducer, Vector3 at) {
    // The unit's upgrades widen the area. The ability must have a hit area setup, since it is read
    // without a check.
    const float radius = _scales.GetUpgradedByAdditiveAndScaleStats(ability.HitAreaSetup().Radius, &abilityProducer);
    return CoverArea(CreateArmamentBase(ability, abilityCast, abilityProducer), at)
        .AddHitRadius(radius)
        .AddTargetPosition(at);
}

GameEntity& ArmamentFactory::CreateFullAreaArmament(const GameEntity& ability, const GameEntity& abilityCast,
                                                    GameEntity& abilityProducer, Vector3 at) {
    // Uses a fixed box instead of a hit radius, so the unit's upgrades do not change the area
    // covered.
    return CoverArea(CreateArmamentBase(ability, abilityCast, abilityProducer), at)
        .AddHitHalfExtents(FullAreaHalfExtents);
}

// Meant for a single target that the caller adds, so it gets neither a lifetime nor, unless it can
// ricochet, a memory of units already hit.
GameEntity& ArmamentFactory::CreateProjectileArmament(const GameEntity& ability, const GameEntity& abilityCast,
                                                      GameEntity& abilityProducer, Vector3 at) {
    return CollectTargets(CreateProjectileBase(ability, abilityCast, abilityProducer, at));
}

GameEntity& ArmamentFactory::CreateVortexArmament(const GameEntity& ability, const GameEntity& abilityCast,
                                                  GameEntity& abilityProducer, Vector3 at) {
    // Built on the flying base directly, so it never gets an arc, even if the ability's projectile
    // setup names one.
    return HitEachTargetOnce(CreateFlyingBase(ability, abilityCast, abilityProducer, at)).SetVortexTrajectory();
}

GameEntity& ArmamentFactory::CreateTargetPositionProjectileArmament(const GameEntity& ability,
                                                                    const GameEntity& abilityCast,
                                                                    GameEntity& abilityProducer, Vector3 at) {
    // Gets no target buffer and does not cast in each frame, unlike the other projectiles. The
    // caller must add the target position.
    return CreateProjectileBase(ability, abilityCast, abilityProducer, at);
}

GameEntity& ArmamentFactory::CreateTargetDirectionProjectileArmament(const GameEntity& ability,
                                                                     const GameEntity& abilityCast,
                                                                     GameEntity& abilityProducer, Vector3 at) {
    // Flies along a direction that the caller adds, with nothing to stop at, hence the memory of
    // units hit and the limited lifetime.
    return HitEachTargetOnce(CreateProjectileBase(ability, abilityCast, abilityProducer, at))
        .SetStartTargetDirectionTrajectory();
}

GameEntity& ArmamentFactory::CreateArmamentBase(const GameEntity& ability, const GameEntity& abilityCast,
                                                const GameEntity& abilityProducer) const {
    const AbilityStats& stats = ability.AbilityStats();
    // The size is scaled by the stat producers of the cast, whereas the stat producer recorded
    // further down is that of the ability.
    const float size = _scales.GetUpgradedByAdditiveAndScaleStats(
        stats.ArmamentScale, EffectEntityExtensions::StatScaleProducers(abilityCast));

    GameEntity& armament = CreateEffectBase(ability, abilityCast)
                               .AddAbilityType(ability.AbilityType())
                               .SetArmament()
                               .SetSpawning()
                               .AddAbilityProducerId(abilityProducer.Id())
                               .AddScale(Vector3(size));
    if (ability.HasLayerMask())
        armament.AddLayerMask(ability.LayerMask());
    if (ability.HasHitEffectType())
        armament.AddHitEffectType(ability.HitEffectType());
    if (const GameEntity* statProducer = EffectEntityExtensions::StatScaleProducer(ability))
        armament.AddStatProducerId(statProducer->Id());

    // An ability without a pierce setup counts as a default one, so the unit's own pierce and
    // ricochet still apply.
    const PierceSetup own = stats.PierceSetup.value_or(PierceSetup{});
    // Ability and unit add up: 2 and 1 give a pierce of 3. A sum of zero or less leaves the
    // component out altogether, which matters because CoverArea decides on a lifetime by its mere
    // presence.
    if (const int pierce = own.Pierce + (abilityProducer.HasPierce() ? abilityProducer.Pierce() : 0); pierce > 0)
        armament.AddPierce(pierce);
    // Either the ability or the unit is enough. The empty buffer comes with the mark because the
    // search for the next target selects only armaments that have one.
    if (own.IsRicochetable || abilityProducer.IsRicochetable())
        armament.SetRicochetable().AddProcessedTargetBuffer({});
    return armament;
}

GameEntity& ArmamentFactory::CreateFlyingBase(const GameEntity& ability, const GameEntity& abilityCast,
                                              const GameEntity& abilityProducer, Vector3 at) const {
    const ProjectileSetup& setup = ability.ProjectileSetup();
    GameEntity& armament = CreateArmamentBase(ability, abilityCast, abilityProducer);
    // The hit radius is the armament's scale, which is the same on each axis, so an armament
    // scaled to 1.5 also hits within 1.5.
    return armament.AddViewPathFolder(ProjectilesFolder)
        .AddViewName(setup.Projectile)
        .AddSpeed(setup.ProjectileSpeed)
        .AddViewWorldPosition(at)
        .AddHitRadius(armament.Scale().x);
}

GameEntity& ArmamentFactory::CreateProjectileBase(const GameEntity& ability, const GameEntity& abilityCast,
                                                  const GameEntity& abilityProducer, Vector3 at) const {
    // Looked up first, so that a missing preset leaves no half-made armament behind.
    const ProjectileTrajectoryType type = ability.ProjectileSetup().MoveByTrajectory;
    // The unknown type means no arc, and the projectile then goes without trajectory data.
    const ProjectileTrajectoryData* arc = type == ProjectileTrajectoryType::Unknown
                                              ? nullptr
                                              : &_staticData.ProjectileTrajectoryPreset().TrajectoryData.at(type);

    GameEntity& armament = CreateFlyingBase(ability, abilityCast, abilityProducer, at).SetDisableFirstFrame();
    // The initial distance and scale are left for the launch to set, since the target is not known
    // here.
    if (arc)
        armament.AddTrajectoryData(TrajectoryData{.ArcCurve = arc->ArcCurve,
                                                  .ScaleCurve = arc->ScaleCurve,
                                                  .HeightScaler = arc->HeightScaler,
                                                  .ScaleScaler = arc->ScaleScaler});
    return armament;
}

} // namespace battle
