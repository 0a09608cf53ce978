/*
 * Runs one casting pass as a chain of systems that talk to each other through flags on the
 * ability. One ready ability is marked `ProcessingAttack`, its series is refilled if spent, and
 * the system for its cast kind makes the cast entities. `CountCast` then raises `AbilityCasted`,
 * which leads the ability on to the cooldown and counting systems. Both flags are cleared at the
 * end, so nothing carries over into the next pass. A pass that finds no target leaves
 * `AbilityCasted` unset and so costs neither cooldown nor a cast.
 */
#include "battle/abilities/casting/AbilityExecuteFeature.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/abilities/armaments/ArmamentFactory.h"
#include "battle/abilities/casting/CastBookings.h"
#include "battle/abilities/casting/CastVisuals.h"
#include "battle/abilities/cooldowns/CooldownEntityExtensions.h"
#include "battle/abilities/targets/AbilityTargetsFeature.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "framework/systems/SystemFactory.h"

namespace battle {
namespace {

using M = GameMatcher;
using EffectEntityExtensions::Producer;
using EffectEntityExtensions::Target;

/// The number of casts in a whole series.
int AllCasts(const GameEntity& ability) {
    // The producer may be gone or have no extra casts, and then the configured amount stands
    // alone. With 2 configured and 1 extra, a series has 3 casts.
    const GameEntity* producer = Producer(ability);
    return ability.ConfigCastAmount() + (producer && producer->HasExtraCasts() ? producer->ExtraCasts() : 0);
}

// Marks a single ability, so the others that are ready have to wait for a later pass. Abilities
// already set to `AbilityWaitForCast` are left out, or the same one could be picked again and
// again while it has no target.
class SetSingleAbilityProcessAttackSystem final : public IExecuteSystem {
public:
    INJECT(SetSingleAbilityProcessAttackSystem(GameContext& game))
        : _candidates(game.GetGroup(M::AllOf(M::Ability, M::ReadyToCast).NoneOf(M::AbilityWaitForCast))) {}

    void Execute() override {
        if (GameEntity* ability = _candidates.First())
            ability->SetProcessingAttack();
    }

private:
    Group _candidates;
};

// Starts a new series once the old one is used up. A replacement for a lost cast is kept out,
// because a refill would turn it into the first cast of a fresh series.
class ResetAbilityAndCastAmountSystem final : public IExecuteSystem {
public:
    INJECT(ResetAbilityAndCastAmountSystem(GameContext& game))
        : _abilities(game.GetGroup(M::AllOf(M::Ability, M::CastAmount, M::ConfigCastAmount, M::ProcessingAttack)
                                       .NoneOf(M::RequiredExtraCastWithoutCooldown))) {}

    void Execute() override {
        for (GameEntity& ability : _abilities) {
            // Still within a series: its count, its first-cast flag and its processed targets have
            // to stay as they are.
            if (ability.CastAmount() > 0)
                continue;
            ability.ReplaceCastAmount(AllCasts(ability)).SetFirstCast().SetLastCast(false);
            // The record of processed targets lasts for one series; the casts within it share the
            // record.
            if (ability.HasProcessedTargetBuffer())
                ability.ProcessedTargetBuffer().clear();
        }
    }

private:
    Group _abilities;
};

/// Casts the pass's ability if it is of one cast kind.
template <GameComponent Kind>
class AbilityCastSystem final : public IExecuteSystem {
public:
    INJECT(AbilityCastSystem(GameContext& game, IArmamentFactory& armaments, IAbilityFactory& abilityFactory,
                             CastBookings& bookings))
        : _game(game),
          _armaments(armaments),
          _abilityFactory(abilityFactory),
          _bookings(bookings),
          _abilities(game.GetGroup(
              M::AllOf(M::Ability, M::AbilityType, M::AbilityCastEnabled, M::ProducerId, M::ProcessingAttack, Kind))) {}

    void Execute() override {
        for (GameEntity& ability : _abilities)
            Cast(ability);
    }

private:
    // There is no general body, only one specialisation for each cast kind below. Another kind
    // added to the pass without its own would not build.
    void Cast(GameEntity& ability);

    // The cast gets the ids of both the ability and the unit, so later systems can find their way
    // back to either. `targetId` is empty for the kind that has no target.
    GameEntity& CreateCast(const GameEntity& ability, std::optional<int> targetId) {
        return _abilityFactory.CreateAbilityCast(ability, ability.ArmamentType(), ability.Id(), ability.ProducerId(),
                                                 targetId);
    }

    /// Books the cast's damage on its target ahead, and notes it, so that a drop gives back what was booked.
    void Book(const GameEntity& ability, GameEntity& cast, int targetId) {
        _armaments.CreatePotentialEffects(ability, cast, targetId);
        _bookings.Add(cast.Id());
    }

    GameContext& _game;
    IArmamentFactory& _armaments;
    IAbilityFactory& _abilityFactory;
    CastBookings& _bookings;
    Group _abilities;
};

// Call this last in a cast: the bookings still read `IsFirstCast`, which is cleared here.
void CountCast(GameEntity& ability) {
    ability.SetAbilityCasted().SetExecuted().SetFirstCast(false);
}

/// For the kinds whose cast time is a fraction of the cooldown.
void WindUpByCooldown(GameEntity& cast, const GameEntity& ability) {
    // A `ConfigCastTime` of 0.25 with a `Cooldown` of 4 gives a wind-up of 1. The cooldown read
    // here is the one set before this cast, since the new one starts later in the pass.
    if (ability.HasConfigCastTime() && ability.HasCooldown())
        PutOnCooldown(cast, ability.ConfigCastTime() * ability.Cooldown());
}

// An ability that need not wait is finished and removed. One that is counting through a series
// gives up the casts it has left, and the zero amount makes `ResetAbilityAndCastAmountSystem`
// refill it when it is next processed. Any other waits for a target.
void GoWithoutTarget(GameEntity& ability) {
    if (!ability.IsNeedWaitForCast())
        ability.SetExecuted().SetDestructed();
    else if (ability.IsCastingByCastAmount())
        ability.SetExecuted().ReplaceCastAmount(0).SetCastingByCastAmount(false);
    else
        ability.SetAbilityWaitForCast();
}

// Casts at one target. A missing producer is treated like a missing target, so that the ability
// still ends the pass either executed or waiting.
template <>
void AbilityCastSystem<M::CastWithTarget>::Cast(GameEntity& ability) {
    const GameEntity* target = Target(ability);
    if (!target || !Producer(ability)) {
        GoWithoutTarget(ability);
        return;
    }

    if (ability.IsRequiredExtraCastWithoutCooldown()) {
        // A replacement aimed at the same corpse would be lost again, and use up the battle's one cast in every step.
        if (target->IsDead()) {
            ability.SetAbilityWaitForCast();
            return;
        }
        // A replacement has no wind-up and books nothing. It also skips `CountCast`, so neither
        // the cooldown nor the series count moves.
        CreateCast(ability, target->Id());
        ability.SetExecuted().SetRequiredExtraCastWithoutCooldown(false);
        return;
    }

    GameEntity& cast = CreateCast(ability, target->Id());
    // Here the cast time is a duration in itself, not a fraction of the cooldown as in the other
    // two kinds.
    if (ability.HasConfigCastTime())
        PutOnCooldown(cast, ability.ConfigCastTime());
    // Only the first cast of a series books ahead, and only where the ability asks for it.
    if (ability.IsFirstCast() && ability.IsApplyPotentialEffectOnCast())
        Book(ability, cast, target->Id());
    CountCast(ability);
}

// Makes one cast for each buffered target that still exists. With ids 4, 7 and 9 in the buffer and
// 7 gone, two casts are made.
template <>
void AbilityCastSystem<M::CastWithTargets>::Cast(GameEntity& ability) {
    for (const int targetId : ability.TargetBuffer()) {
        if (!_game.GetEntityWithId(targetId) || !Producer(ability))
            continue;
        GameEntity& cast = CreateCast(ability, targetId);
        WindUpByCooldown(cast, ability);
        if (ability.IsFirstCast())
            Book(ability, cast, targetId);
    }
    // The whole volley counts as one cast, even if no target was left. Counting inside the loop
    // would clear `FirstCast` after the first target and leave the others unbooked.
    CountCast(ability);
}

template <>
void AbilityCastSystem<M::CastWithoutTarget>::Cast(GameEntity& ability) {
    if (Producer(ability))
        WindUpByCooldown(CreateCast(ability, std::nullopt), ability);
    // Counted even when the producer is gone and no cast was made, so that the ability does not
    // stay unexecuted.
    CountCast(ability);
}

using AbilityCastWithTargetSystem = AbilityCastSystem<M::CastWithTarget>;
using AbilityCastWithTargetsSystem = AbilityCastSystem<M::CastWithTargets>;
using AbilityCastWithoutTargetSystem = AbilityCastSystem<M::CastWithoutTarget>;

/// The first cast of a series starts the cooldown; the later ones find it running.
class SetPersistingCooldownForAbilitySystem final : public IExecuteSystem {
public:
    INJECT(SetPersistingCooldownForAbilitySystem(GameContext& game))
        : _abilities(game.GetGroup(M::AllOf(M::Ability, M::AbilityCasted, M::CooldownUp, M::ProducerId))) {}

    void Execute() override {
        for (GameEntity& ability : _abilities)
            PutAbilityOnCooldown(ability);
    }

private:
    Group _abilities;
};

// Takes one cast off the series and sets up the cast time of the next one. `AbilityAmount` goes
// down once for a whole series, not for each cast.
class DecreaseAbilityAndCastAmountSystem final : public IExecuteSystem {
public:
    INJECT(DecreaseAbilityAndCastAmountSystem(GameContext& game))
        : _abilities(game.GetGroup(M::AllOf(M::Ability, M::CastAmount, M::AbilityCasted))) {}

    void Execute() override {
        for (GameEntity& ability : _abilities) {
            // The list must hold at least one time, since `at` throws on an empty one.
            const std::vector<float>& castTimes = ability.AbilityStats().CastTime;
            const int castsLeft = ability.CastAmount() - 1;
            ability.ReplaceCastAmount(castsLeft);
            if (castsLeft > 0) {
                // The index of the next cast in the series. With 3 casts in all and 2 left it is
                // 1, the second entry. If the list has only 2 entries, the third cast is clamped
                // to index 1 and reuses the last time, which also covers extra casts.
                const int next = math::Clamp(AllCasts(ability) - castsLeft, 0, static_cast<int>(castTimes.size()) - 1);
                ability.ReplaceConfigCastTime(castTimes.at(next));
                continue;
            }
            // The series is over, so the cast time goes back to the first entry, ready for the
            // next series.
            ability.SetLastCast().ReplaceConfigCastTime(castTimes.at(0));
            if (ability.HasAbilityAmount())
                ability.ReplaceAbilityAmount(ability.AbilityAmount() - 1);
        }
    }

private:
    Group _abilities;
};

// Ends a flag's life with the pass. A leftover `AbilityCasted` would be counted again, and a
// leftover `ProcessingAttack` would let an ability cast alongside the next one picked.
template <GameComponent Flag>
class ClearAbilityFlagSystem final : public IExecuteSystem {
public:
    INJECT(ClearAbilityFlagSystem(GameContext& game)) : _abilities(game.GetGroup(M::AllOf(M::Ability, Flag))) {}

    void Execute() override {
        for (GameEntity& ability : _abilities)
            ability.SetFlag(Flag, false);
    }

private:
    Group _abilities;
};

using ClearCastedAbilitiesSystem = ClearAbilityFlagSystem<M::AbilityCasted>;
using ClearSingleAbilityProcessAttackSystem = ClearAbilityFlagSystem<M::ProcessingAttack>;

} // namespace

AbilityExecuteFeature::AbilityExecuteFeature(ISystemFactory& systems) {
    // The order matters. The reset comes before the casts, which read `FirstCast`. The visuals
    // come before the count, which replaces the cast time they play the animation with. The flags
    // are cleared only after their last reader.
    AddSystems<SetSingleAbilityProcessAttackSystem, ResetAbilityAndCastAmountSystem, AbilityTargetsFeature,
               AbilityCastWithTargetSystem, AbilityCastWithTargetsSystem, AbilityCastWithoutTargetSystem,
               ApplyAbilitiesVisuals, SetPersistingCooldownForAbilitySystem, DecreaseAbilityAndCastAmountSystem,
               ClearCastedAbilitiesSystem, ClearSingleAbilityProcessAttackSystem>(systems);
}

} // namespace battle
