/*
 * Applies the effects and statuses of armaments, then does the bookkeeping of the hits. Instances
 * of one template cover the two setup lists and the kinds of reach; they mark an armament Affected
 * once it was handled and AffectedOnTarget once setups were applied. After the visual systems, the
 * ricochet and pierce systems read those marks, and the last system clears them, finishes spent
 * armaments and records the victims. A separate system turns bookings into potential damage
 * effects and destroys the bookings.
 */
#include "battle/effects/EffectApplicationFeature.h"

#include "battle/abilities/armaments/EffectApplicationHelper.h"
#include "battle/effects/EffectApplier.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "battle/effects/EffectVisualSystems.h"
#include "battle/frame/tables/EffectSetup.h"
#include "framework/systems/SystemFactory.h"

#include <algorithm>
#include <array>

namespace battle {
namespace {

using M = GameMatcher;

/// Whom an armament affects, and when.
enum class Reach {
    /// Its own target, or nobody, without looking for it.
    TargetImmediately,
    // Everything in its buffer, without checking whether it was hit before.
    AllTargetsImmediately,
    /// Its own target, once it touches it.
    Target,
    /// Everything it touches and has not hit before.
    AllTargets,
};

// Only Processed takes an armament out, not Affected, so the status systems still match one whose
// effects were applied earlier in the step. TargetId separates the last two kinds of reach, so no
// armament falls under both.
Matcher ArmamentsWith(GameComponent setups, Reach reach) {
    const Matcher armaments = M::AllOf(M::AbilityType, setups).NoneOf(M::Processed);
    switch (reach) {
    case Reach::TargetImmediately: return armaments.AllOf(M::HitImmediately);
    case Reach::AllTargetsImmediately: return armaments.AllOf(M::HitImmediately, M::TargetBuffer);
    case Reach::Target: return armaments.AllOf(M::TargetBuffer, M::TargetsCollected, M::TargetId);
    case Reach::AllTargets: return armaments.AllOf(M::TargetBuffer, M::TargetsCollected).NoneOf(M::TargetId);
    }
    return armaments;
}

/// Applies one of an armament's two lists of setups to the targets within its reach.
template <GameComponent Setups, Reach Targets>
class ApplySetupsSystem final : public IExecuteSystem {
public:
    INJECT(ApplySetupsSystem(GameContext& game, IEffectApplier& applier))
        : _armaments(game.GetGroup(ArmamentsWith(Setups, Targets))), _applier(applier) {}

    void Execute() override {
        for (GameEntity& armament : _armaments) {
            try {
                Hit(armament);
            } catch (...) {
                // Otherwise a faulty setup would fail again in every step, and stop the battle for good.
                armament.SetProcessed();
                throw;
            }
        }
    }

private:
    void Hit(GameEntity& armament) {
        using EffectApplicationHelper::CanApplyEffectOrStatus;

        if constexpr (Targets == Reach::TargetImmediately) {
            // A missing target is passed on as well, so an armament without one still applies its
            // setups.
            Apply(armament, EffectEntityExtensions::TargetIdOrNull(armament));
        } else if constexpr (Targets == Reach::AllTargetsImmediately) {
            for (const int targetId : armament.TargetBuffer())
                Apply(armament, targetId);
            // Matters for an empty buffer, where Apply never runs: the attempt then still costs a
            // pierce.
            armament.SetAffectedOnTarget();
        } else if constexpr (Targets == Reach::Target) {
            // Leaving before SetAffected keeps the armament unfinished, so it can try again in a
            // later step.
            if (!CanApplyEffectOrStatus(armament, armament.TargetId()))
                return;
            Apply(armament, armament.TargetId());
        } else {
            for (const int targetId : armament.TargetBuffer()) {
                if (CanApplyEffectOrStatus(armament, targetId))
                    Apply(armament, targetId);
            }
        }
        // With AllTargets this is reached even when nobody could be hit, so an armament without
        // pierce is finished after its first check. One with pierce pays nothing then, as
        // AffectedOnTarget was not set.
        armament.SetAffected();
    }

    // The last argument to the applier is false here and true for the bookings in BookDamage.
    void Apply(GameEntity& armament, std::optional<int> targetId) {
        if constexpr (Setups == M::EffectSetups) {
            for (const EffectSetup& setup : armament.EffectSetups())
                _applier.ApplyEffect(setup, armament, targetId, false);
        } else {
            for (const StatusSetup& setup : armament.StatusSetups())
                _applier.ApplyStatus(setup, armament.Id(), targetId, false);
        }
        armament.SetAffectedOnTarget();
    }

    Group _armaments;
    IEffectApplier& _applier;
};

using ApplyEffectsOnTargetImmediatelySystem = ApplySetupsSystem<M::EffectSetups, Reach::TargetImmediately>;
using ApplyEffectsOnAllTargetsImmediatelySystem = ApplySetupsSystem<M::EffectSetups, Reach::AllTargetsImmediately>;
using ApplyStatusesOnTargetImmediatelySystem = ApplySetupsSystem<M::StatusSetups, Reach::TargetImmediately>;
using ApplyStatusesOnAllTargetsImmediatelySystem = ApplySetupsSystem<M::StatusSetups, Reach::AllTargetsImmediately>;
using ApplyEffectsOnTargetSystem = ApplySetupsSystem<M::EffectSetups, Reach::Target>;
using ApplyEffectsOnAllTargetsSystem = ApplySetupsSystem<M::EffectSetups, Reach::AllTargets>;
using ApplyStatusesOnTargetSystem = ApplySetupsSystem<M::StatusSetups, Reach::Target>;
using ApplyStatusesOnAllTargetsSystem = ApplySetupsSystem<M::StatusSetups, Reach::AllTargets>;

Matcher AffectedArmaments() {
    return M::AllOf(M::Affected).AnyOf(M::EffectSetups, M::StatusSetups);
}

// Has to run before the finalizing system, which clears Affected and so empties this group.
class ProcessRicochetArmamentsSystem final : public IExecuteSystem {
public:
    INJECT(ProcessRicochetArmamentsSystem(GameContext& game))
        : _armaments(game.GetGroup(AffectedArmaments().AllOf(M::Ricochetable))) {}

    void Execute() override {
        for (GameEntity& armament : _armaments)
            armament.SetRicochet();
    }

private:
    Group _armaments;
};

/// A hit costs one pierce for each list of setups, so an armament with effects and statuses pays two.
class ProcessPierceArmamentsSystem final : public IExecuteSystem {
public:
    INJECT(ProcessPierceArmamentsSystem(GameContext& game))
        : _armaments{game.GetGroup(M::AllOf(M::EffectSetups, M::Pierce, M::AffectedOnTarget)),
                     game.GetGroup(M::AllOf(M::StatusSetups, M::Pierce, M::AffectedOnTarget))} {}

    void Execute() override {
        for (const Group& armaments : _armaments) {
            for (GameEntity& armament : armaments) {
                // Counts steps with a hit, not targets. With one setup list, a pierce of 1 goes to
                // 0 on the first hit and is removed on the second, so the armament hits in two
                // steps. With both lists, the first hit already takes it from 1 to 0 and then
                // removes it.
                if (armament.Pierce() > 0)
                    armament.ReplacePierce(armament.Pierce() - 1);
                else
                    armament.RemovePierce();
            }
        }
    }

private:
    std::array<Group, 2> _armaments;
};

/// Finishes the armaments that have no pierce left, and tells the others whom they have hit.
class FinalizeAffectedArmamentsSystem final : public IExecuteSystem {
public:
    INJECT(FinalizeAffectedArmamentsSystem(GameContext& game, IEffectApplier& applier))
        : _game(game), _armaments(game.GetGroup(AffectedArmaments())), _applier(applier) {}

    void Execute() override {
        for (GameEntity& armament : _armaments) {
            armament.SetAffected(false).SetAffectedOnTarget(false);
            // A pierce of 0 still counts as having pierce; only its removal finishes the armament.
            if (!armament.HasPierce())
                armament.SetProcessed();
        }

        for (const EffectApplicationData& hit : _applier.AppliedEffects()) {
            // Hits of armaments that no longer exist or that keep no list of victims are dropped.
            GameEntity* armament = _game.GetEntityWithId(hit.ArmamentId);
            if (!armament || !armament->HasProcessedTargetBuffer())
                continue;
            std::vector<int>& victims = armament->ProcessedTargetBuffer();
            // Several setups can hit the same target in one step, but its id is stored once.
            if (std::ranges::find(victims, hit.TargetId) == victims.end())
                victims.push_back(hit.TargetId);
        }
        // Without this the same hits would be walked again in each step and the list would keep
        // growing.
        _applier.AppliedEffects().clear();
    }

private:
    GameContext& _game;
    Group _armaments;
    IEffectApplier& _applier;
};

} // namespace

EffectApplicationFeature::EffectApplicationFeature(ISystemFactory& systems) {
    AddSystems<ApplyEffectsOnTargetImmediatelySystem, ApplyEffectsOnAllTargetsImmediatelySystem,
               ApplyStatusesOnTargetImmediatelySystem, ApplyStatusesOnAllTargetsImmediatelySystem,
               ApplyEffectsOnTargetSystem, ApplyEffectsOnAllTargetsSystem, ApplyStatusesOnTargetSystem,
               ApplyStatusesOnAllTargetsSystem>(systems);
    AddSystems<ApplyDamageEffectsVisualSystem, ApplyHealEffectsVisualSystem, ApplyEffectsFxVisualSystem>(systems);
    AddSystems<ProcessRicochetArmamentsSystem, ProcessPierceArmamentsSystem, FinalizeAffectedArmamentsSystem>(systems);
}

// Effect is excluded because BookDamage puts PotentialEffect on the effects it gets back, and
// those are not bookings themselves.
ApplyPotentialEffectsOnTargetsSystem::ApplyPotentialEffectsOnTargetsSystem(GameContext& game, IEffectApplier& applier)
    : _bookings(game.GetGroup(M::AllOf(M::PotentialEffect, M::TargetId).NoneOf(M::Effect, M::Destructed))),
      _applier(applier) {}

void ApplyPotentialEffectsOnTargetsSystem::Execute() {
    for (GameEntity& booking : _bookings) {
        // Flagged first, so that a faulty setup fails only once.
        booking.SetDestructed();
        if (booking.HasEffectSetups())
            BookDamage(booking);
        booking.Destroy();
    }
}

void ApplyPotentialEffectsOnTargetsSystem::BookDamage(const GameEntity& booking) {
    for (const EffectSetup& setup : booking.EffectSetups()) {
        // Only damage is booked: a booking with two damage setups and one of another type asks for
        // two effects.
        if (setup.EffectTypeId != EffectTypeId::Damage)
            continue;
        // The applier may return no effect, and then there is nothing to flag.
        if (GameEntity* effect = _applier.ApplyEffect(setup, booking, booking.TargetId(), true))
            effect->SetPotentialEffect();
    }
}

} // namespace battle
