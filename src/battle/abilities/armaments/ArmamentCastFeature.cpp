/*
 * Takes ability casts from the end of their wind-up to flying or landed armaments, and handles the
 * bounces of ricochets. A cast names its ability as producer, and the ability leads on to the
 * unit. Casts that can no longer be launched are dropped first, then one system for each kind of
 * cast creates the armament, marking the cast as processed. Ricochets are given their next target
 * and then weakened, and the cleanup systems finally clear the spawning marks and destroy the
 * processed casts.
 */
#include "battle/abilities/armaments/ArmamentCastFeature.h"

#include "battle/abilities/armaments/ArmamentFactory.h"
#include "battle/abilities/casting/CastBookings.h"
#include "battle/abilities/casting/CastVisuals.h"
#include "battle/abilities/targets/DistanceNearestTargetSystem.h"
#include "battle/abilities/targets/TargetCollectionEntityExtensions.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "battle/frame/movement/TrajectoryData.h"
#include "battle/frame/tables/EffectSetup.h"
#include "battle/session/battlefield/Battlefield.h"
#include "battle/session/battlefield/BattlefieldService.h"
#include "framework/systems/SystemFactory.h"

namespace battle {
namespace {

using M = GameMatcher;
using namespace EffectEntityExtensions;

// Applied to the armament's own setups at each bounce, so it compounds: 100 damage becomes 50
// after the first bounce and 25 after the second.
constexpr float RicochetDamageScale = 0.5f;

/// Drops the casts that have nobody left to launch them.
class RemoveAbilityCastOnAbilityProducerDeadSystem final : public IExecuteSystem {
public:
    INJECT(RemoveAbilityCastOnAbilityProducerDeadSystem(GameContext& game, IArmamentFactory& armaments,
                                                        CastBookings& bookings))
        : _casts(game.GetGroup(M::AllOf(M::AbilityCast).NoneOf(M::Processed))),
          _armaments(armaments),
          _bookings(bookings) {}

    void Execute() override {
        for (GameEntity& cast : _casts) {
            // A cast without its ability is dropped at once, whereas a lost unit matters only when
            // the wind-up is over, just before the launch systems would pick the cast up.
            const GameEntity* ability = Producer(cast);
            if (!ability)
                cast.Destroy();
            else if (cast.IsCooldownUp())
                DropIfOrphaned(cast, *ability);
        }
    }

private:
    // With a living unit nothing happens. With a dead unit that still exists, the cast goes only
    // if it has a target. With a unit that is gone altogether, the cast goes in either case.
    // Damage is given back only where there is a target to give it back to.
    void DropIfOrphaned(GameEntity& cast, const GameEntity& ability) {
        const GameEntity* unit = AbilityProducer(cast);
        if (unit && !unit->IsDead())
            return;

        // A dying unit still finishes a cast that has no target.
        const GameEntity* target = Target(cast);
        // Taking the booking and giving it back belong together, so a cast with nothing booked
        // creates no negative damage.
        if (target && _bookings.Take(cast.Id()))
            GiveBackBookedDamage(cast, ability, target->Id());
        if (target || !unit)
            cast.Destroy();
    }

    // Cancels a booking by adding its opposite: 40 damage booked earlier is met by a second
    // potential effect of -40 on the same target. The target is also named as the producer, in
    // place of the ability.
    void GiveBackBookedDamage(const GameEntity& cast, const GameEntity& ability, int targetId) {
        GameEntity& booking = _armaments.CreatePotentialEffects(ability, cast, targetId).ReplaceProducerId(targetId);
        // The scaling works on this entity's own copy of the setups. If they were shared with the
        // ability, the ability itself would deal negative damage from then on.
        if (booking.HasEffectSetups())
            ScaleEffects(booking.EffectSetups(), EffectTypeId::Damage, -1);
    }

    Group _casts;
    IArmamentFactory& _armaments;
    CastBookings& _bookings;
};

/// A projectile that loses its target during the wind-up is made up for by a free cast.
class RemoveAbilityCastOnTargetDeadSystem final : public IExecuteSystem {
public:
    INJECT(RemoveAbilityCastOnTargetDeadSystem(GameContext& game))
        : _casts(game.GetGroup(M::AllOf(M::AbilityCast)
                                   .AnyOf(M::ProjectileArmamentCast, M::TargetPositionProjectileArmamentCast,
                                          M::TargetDirectionProjectileArmamentCast)
                                   .NoneOf(M::Processed))) {}

    void Execute() override {
        // There is no wait for the end of the wind-up here, so a cast is dropped in the step in
        // which its target is found missing.
        for (GameEntity& cast : _casts) {
            // Only a homing projectile needs its target alive; the others merely aim at where it lies.
            const GameEntity* target = Target(cast);
            // A target entity that no longer exists drops the cast of all three kinds, because
            // there is not even a position left to aim at.
            if (target && !(target->IsDead() && cast.IsProjectileArmamentCast()))
                continue;
            // The other cast kinds never clear the request, and would be ready for ever.
            if (GameEntity* ability = Producer(cast); ability && ability->IsCastWithTarget())
                ability->SetRequiredExtraCastWithoutCooldown();
            cast.Destroy();
        }
    }

private:
    Group _casts;
};

/// A cast whose wind-up is over, with the entities that it names.
struct DueCast {
    // The struct holds references and is made for a single Launch call, so it must not be kept
    // beyond it.
    GameEntity& Cast;
    const GameEntity& Ability;
    GameEntity& Unit;
    /// Never null for the three kinds of projectile, whose casts are dropped with their target.
    const GameEntity* Target;

    Vector3 SpawnPoint() const { return ArmamentSpawnPosition(Unit, Ability); }
};

/// Turns the due casts of one kind into armaments.
template <GameComponent Kind>
class ArmamentCastSystem final : public IExecuteSystem {
public:
    // The group asks for a finished wind-up and leaves out processed casts, so marking a cast is
    // what keeps it from being launched again in a later step.
    INJECT(ArmamentCastSystem(GameContext& game, IArmamentFactory& armaments, BattlefieldService& battlefield,
                              CastBookings& bookings))
        : _casts(game.GetGroup(M::AllOf(Kind, M::ProducerId, M::CooldownUp).NoneOf(M::Processed))),
          _armaments(armaments),
          _battlefield(battlefield),
          _bookings(bookings) {}

    void Execute() override {
        for (GameEntity& cast : _casts) {
            // Marked first, so that a faulty row fails once rather than in every step.
            cast.SetProcessed();
            // What it booked is landing now, and has no more need to be given back.
            _bookings.Take(cast.Id());
            // A cast that lacks its ability or unit launches nothing, but is already marked and so
            // is destroyed at cleanup like the others.
            const GameEntity* ability = Producer(cast);
            GameEntity* unit = AbilityProducer(cast);
            if (ability && unit)
                Launch({cast, *ability, *unit, Target(cast)});
        }
    }

private:
    // There is no general body, only a specialization for each kind below. A new kind without its
    // own specialization fails at link time.
    void Launch(const DueCast& due);

    Group _casts;
    IArmamentFactory& _armaments;
    BattlefieldService& _battlefield;
    CastBookings& _bookings;
};

void StartMoving(GameEntity& armament) {
    armament.SetMoving().SetMovementAvailable();
}

// Fills in the part of the trajectory that the factory leaves open, since only the launch knows
// the target. A spawn point at (0, 0, 0) and a target at (3, 0, 4) give an initial distance of 5.
// It reads the target without a check, so it is only for the three projectile kinds.
void StartFlight(GameEntity& projectile, const DueCast& due) {
    if (projectile.HasTrajectoryData()) {
        projectile.TrajectoryData().InitialDistance = glm::distance(PositionOf(*due.Target), due.SpawnPoint());
        projectile.TrajectoryData().InitialScale = 1;
    }
    StartMoving(projectile);
}

template <>
void ArmamentCastSystem<M::ProjectileArmamentCast>::Launch(const DueCast& due) {
    GameEntity& projectile = _armaments.CreateProjectileArmament(due.Ability, due.Cast, due.Unit, due.SpawnPoint());
    // Keeps the target's id rather than its position, so the projectile stays tied to the unit.
    StartFlight(projectile.AddTargetId(due.Target->Id()), due);
}

template <>
void ArmamentCastSystem<M::TargetPositionProjectileArmamentCast>::Launch(const DueCast& due) {
    GameEntity& projectile =
        _armaments.CreateTargetPositionProjectileArmament(due.Ability, due.Cast, due.Unit, due.SpawnPoint());
    // The position is fixed at launch, so a target that moves afterwards is not followed.
    StartFlight(projectile.AddTargetPosition(PositionOf(*due.Target)), due);
}

template <>
void ArmamentCastSystem<M::TargetDirectionProjectileArmamentCast>::Launch(const DueCast& due) {
    // The aim runs from the unit's own position, not from the spawn point: a unit at (0, 0, 0) and
    // a target at (3, 0, 4) give (0.6, 0, 0.8).
    const Vector3 aim = math::Normalized(PositionOf(*due.Target) - PositionOf(due.Unit));
    GameEntity& projectile =
        _armaments.CreateTargetDirectionProjectileArmament(due.Ability, due.Cast, due.Unit, due.SpawnPoint());
    // Height is dropped, so the direction has no vertical part even when the target stands higher
    // or lower.
    StartFlight(projectile.AddDirection({aim.x, 0, aim.z}), due);
}

template <>
void ArmamentCastSystem<M::FullAreaArmamentCast>::Launch(const DueCast& due) {
    // Centred on the battlefield, so neither the unit's place nor a target matters.
    _armaments.CreateFullAreaArmament(due.Ability, due.Cast, due.Unit, _battlefield.Current().Object().Position());
}

template <>
void ArmamentCastSystem<M::HitAreaArmamentCast>::Launch(const DueCast& due) {
    _armaments.CreateHitAreaArmament(due.Ability, due.Cast, due.Unit, due.Ability.Position());
}

template <>
void ArmamentCastSystem<M::DummyArmamentCast>::Launch(const DueCast& due) {
    // This kind can come due without a target. It then creates no armament, and the cast's target
    // is cleared so that no id of a vanished entity stays on it.
    if (due.Target)
        _armaments.CreateDummyArmament(due.Ability, due.Cast, due.Unit, PositionOf(*due.Target))
            .AddTargetId(due.Target->Id());
    else
        SetTarget(due.Cast, std::nullopt);
}

template <>
void ArmamentCastSystem<M::VortexArmamentCast>::Launch(const DueCast& due) {
    // StartFlight is passed over because a vortex needs no target and carries no trajectory data.
    StartMoving(_armaments.CreateVortexArmament(due.Ability, due.Cast, due.Unit, due.SpawnPoint()));
}

using ProjectileAbilityCastSystem = ArmamentCastSystem<M::ProjectileArmamentCast>;
using TargetPositionProjectileAbilityCastSystem = ArmamentCastSystem<M::TargetPositionProjectileArmamentCast>;
using TargetDirectionProjectileAbilityCastSystem = ArmamentCastSystem<M::TargetDirectionProjectileArmamentCast>;
using FullAreaAbilityCastSystem = ArmamentCastSystem<M::FullAreaArmamentCast>;
using HitAreaCastSystem = ArmamentCastSystem<M::HitAreaArmamentCast>;
using DummyCastSystem = ArmamentCastSystem<M::DummyArmamentCast>;
using VortexCastSystem = ArmamentCastSystem<M::VortexArmamentCast>;

// Picks the nearest enemy for a bouncing armament. The processed buffer is required because it
// tells whom the armament has already hit; the factory adds it to whatever it makes ricochetable.
class FindTargetForRicochetSystem final : public DistanceNearestTargetSystem {
public:
    INJECT(FindTargetForRicochetSystem(GameContext& game, IArmamentFactory& armaments))
        : DistanceNearestTargetSystem(game, M::AllOf(M::Armament, M::Ricochet, M::ProcessedTargetBuffer),
                                      AttackableEnemies()),
          _armaments(armaments) {}

private:
    bool InvalidTarget(const GameEntity& armament, const GameEntity& target) const override {
        // Units already hit are ruled out, so an armament does not bounce back and forth between
        // the same two.
        return ContainsId(armament.ProcessedTargetBuffer(), target.Id());
    }

    void SetNearestTarget(GameEntity& armament, std::optional<int> targetId) override {
        SetTarget(armament, targetId);
        // Books the next hit in advance. With no target left there is nothing to book, and the
        // armament's target is merely cleared.
        if (targetId)
            _armaments.CreatePotentialEffects(armament, *targetId);
    }

    IArmamentFactory& _armaments;
};

/// Each bounce weakens the damage, and only the first hit knocks back.
class ProcessRicochetSystem final : public IExecuteSystem {
public:
    INJECT(ProcessRicochetSystem(GameContext& game)) : _bouncing(game.GetGroup(M::AllOf(M::Armament, M::Ricochet))) {}

    void Execute() override {
        for (GameEntity& armament : _bouncing) {
            if (armament.HasEffectSetups()) {
                ScaleEffects(armament.EffectSetups(), EffectTypeId::Damage, RicochetDamageScale);
                std::erase_if(armament.EffectSetups(),
                              [](const EffectSetup& effect) { return effect.EffectTypeId == EffectTypeId::ShockWave; });
            }
            // Cleared even when there are no setups or no next target. An armament that kept the
            // mark would be re-aimed and weakened again in the next step.
            armament.SetRicochet(false);
        }
    }

private:
    Group _bouncing;
};

// The factory sets the spawning mark on each armament, and removing it here limits it to the step
// of the launch.
class CleanupSpawningArmamentsSystem final : public ICleanupSystem {
public:
    INJECT(CleanupSpawningArmamentsSystem(GameContext& game))
        : _launched(game.GetGroup(M::AllOf(M::Armament, M::Spawning))) {}

    void Cleanup() override {
        for (GameEntity& armament : _launched)
            armament.SetSpawning(false);
    }

private:
    Group _launched;
};

// Processed casts are destroyed here rather than at launch, so the systems that run later in the
// same step can still find them.
class CleanupAbilityCastsSystem final : public ICleanupSystem {
public:
    INJECT(CleanupAbilityCastsSystem(GameContext& game))
        : _consumed(game.GetGroup(M::AllOf(M::AbilityCast, M::Processed))) {}

    void Cleanup() override {
        for (GameEntity& cast : _consumed)
            cast.Destroy();
    }

private:
    Group _consumed;
};

} // namespace

ArmamentCastFeature::ArmamentCastFeature(ISystemFactory& systems) {
    // The order matters. The two removal systems must precede the launches, which rely on
    // projectile casts having a target. The search for a ricochet target must precede
    // ProcessRicochetSystem, which clears the mark that the search selects by.
    AddSystems<RemoveAbilityCastOnAbilityProducerDeadSystem, RemoveAbilityCastOnTargetDeadSystem,
               ProjectileAbilityCastSystem, TargetPositionProjectileAbilityCastSystem,
               TargetDirectionProjectileAbilityCastSystem, FullAreaAbilityCastSystem, HitAreaCastSystem,
               DummyCastSystem, VortexCastSystem, FindTargetForRicochetSystem, ProcessRicochetSystem,
               ApplyArmamentCastsVisuals, CleanupSpawningArmamentsSystem, CleanupAbilityCastsSystem>(systems);
}

} // namespace battle
