/*
 * Gives new statuses their hold on a target, as a stat change, a flag or both, and lets go of it
 * once a status carries Unapplied. The apply systems come first, then those that end statuses
 * because a unit has died, then those that clear flags, and last the visuals and the cleanup.
 * Unapplied is the signal these stages share: ending a status here only sets it, and the later
 * stages react to it. A flag sits on the target and may be shared by several statuses, so it is
 * cleared only when no other live one needs it.
 */
#include "battle/effects/statuses/StatusFeature.h"

#include "battle/effects/EffectEntityExtensions.h"
#include "battle/effects/LastingEffectSystems.h"
#include "battle/effects/statuses/StatusTypeId.h"
#include "battle/effects/statuses/StatusVisualsFeature.h"
#include "battle/frame/lifetime/LifetimeFeature.h"
#include "framework/systems/SystemFactory.h"

namespace battle {
namespace {

using M = GameMatcher;

// Does nothing when the target is already gone, so callers need no check of their own.
void SetTargetFlag(const GameEntity& status, GameComponent flag, bool value) {
    if (GameEntity* target = EffectEntityExtensions::Target(status))
        target->SetFlag(flag, value);
}

/// For a status that only puts its own flag on its target.
template <GameComponent Kind>
class ApplyFlagStatusSystem final : public ApplyOnceSystem {
public:
    // Kind does two jobs: it picks the statuses that carry the component, and it is the flag that
    // Apply puts on the target.
    INJECT(ApplyFlagStatusSystem(GameContext& game)) : ApplyOnceSystem(game, M::Status, Kind) {}

private:
    // Statuses of one kind may overlap, as setting the flag again changes nothing.
    // UnApplyFlagStatusSystem decides when it may go.
    void Apply(const GameEntity& status) override { SetTargetFlag(status, Kind, true); }
};

class ApplyFreezeStatusSystem final : public ApplyOnceSystem {
public:
    INJECT(ApplyFreezeStatusSystem(GameContext& game)) : ApplyOnceSystem(game, M::Status, M::Freeze) {}

private:
    void Apply(const GameEntity& status) override {
        // Freeze works in two ways, through a change of speed and through a flag.
        // UnApplyFreezeStatusSystem takes back only the flag, not this change.
        CreateStatChange(Stats::Speed, M::MaxStats, StatChangeData::Of(status));
        SetTargetFlag(status, M::Freeze, true);
    }
};

class ApplyAllVulnerabilityStatusSystem final : public ApplyOnceSystem {
public:
    INJECT(ApplyAllVulnerabilityStatusSystem(GameContext& game, IVulnerabilityStatsChangeFactory& changes))
        : ApplyOnceSystem(game, M::Status, M::Vulnerability), _changes(changes) {}

private:
    void Apply(const GameEntity& status) override {
        _changes.CreateAllVulnerabilityStatChange(StatChangeData::Of(status));
        SetTargetFlag(status, M::Vulnerability, true);
    }

    IVulnerabilityStatsChangeFactory& _changes;
};

/// Of several such statuses on a unit only the strongest counts.
template <GameComponent Kind, Stats Stat>
using StrongestStatus = ApplyStatChangeSystem<M::Status, Kind, Stat, M::MaxStats>;

// These kinds have no UnApply system below: those cover just the five kinds whose flag is set
// through SetTargetFlag.
template <GameComponent Kind, Stats Element>
using ElementStatus = ApplyVulnerabilitySystem<M::Status, Kind, Element>;

using ApplySlowStatusSystem = StrongestStatus<M::Slow, Stats::Speed>;
using ApplyAttackDamageScaleStatusSystem = StrongestStatus<M::AttackDamageScaleStatus, Stats::AttackDamageScale>;
using ApplyStunStatusSystem = ApplyFlagStatusSystem<M::Stun>;
using ApplyInvisibleToEnemiesStatusSystem = ApplyFlagStatusSystem<M::InvisibleToEnemies>;
using ApplyAttackInabilityStatusSystem = ApplyFlagStatusSystem<M::AttackInability>;
using ApplyFireVulnerabilityStatusSystem = ElementStatus<M::FireVulnerability, Stats::FireVulnerabilityScale>;
using ApplyWaterVulnerabilityStatusSystem = ElementStatus<M::WaterVulnerability, Stats::WaterVulnerabilityScale>;
using ApplyNatureVulnerabilityStatusSystem = ElementStatus<M::NatureVulnerability, Stats::NatureVulnerabilityScale>;
using ApplyLightVulnerabilityStatusSystem = ElementStatus<M::LightVulnerability, Stats::LightVulnerabilityScale>;
using ApplyLightningVulnerabilityStatusSystem =
    ElementStatus<M::LightningVulnerability, Stats::LightningVulnerabilityScale>;
using ApplyDarknessVulnerabilityStatusSystem =
    ElementStatus<M::DarknessVulnerability, Stats::DarknessVulnerabilityScale>;

/// Ends what a zone did for a unit that has died, one status in each step.
class UnapplyStatusesOnApplierProducerLinkDeadSystem final : public IExecuteSystem {
public:
    INJECT(UnapplyStatusesOnApplierProducerLinkDeadSystem(GameContext& game))
        : _game(game), _linked(game.GetGroup(M::AllOf(M::Status, M::ApplierProducerLink))) {}

    void Execute() override {
        for (GameEntity& status : _linked) {
            // A unit that no longer exists counts as dead, since its entity may be gone before
            // this system looks at the status.
            const GameEntity* unit = _game.GetEntityWithId(status.ApplierProducerLink());
            if (!unit || unit->IsDead()) {
                // Three statuses linked to one dead unit end in three successive steps. This
                // relies on the cleanup removing the marked status before the next step; if it
                // stayed in the group, it could be found first again and hold up the rest.
                status.SetUnapplied();
                return;
            }
        }
    }

private:
    GameContext& _game;
    Group _linked;
};

/// Takes the flag off the target when the last status of its kind has ended.
template <GameComponent Kind>
class UnApplyFlagStatusSystem final : public IExecuteSystem {
public:
    INJECT(UnApplyFlagStatusSystem(GameContext& game))
        : _game(game),
          _ended(game.GetGroup(M::AllOf(M::Status, Kind, M::TargetId, M::Unapplied))),
          _untimed(game.GetGroup(M::AllOf(M::Status, Kind, M::TargetId).NoneOf(M::Duration, M::Unapplied))) {}

    void Execute() override {
        for (const GameEntity& status : _ended) {
            // With two stuns on a target, the end of one leaves the flag alone because the other
            // is live, and the end of the second clears it. If both end in one step, neither finds
            // a live one and the flag is cleared twice, which does no harm.
            if (!IsAnotherLive(status.StatusTypeId(), status.TargetId()))
                SetTargetFlag(status, Kind, false);
        }
    }

private:
    bool IsAnotherLive(StatusTypeId type, int targetId) const {
        for (const GameEntity& other : _game.TargetStatusesOfType(type, targetId)) {
            // A status that is ending must not count as the one that keeps its own flag up, so
            // those marked Unapplied are passed over.
            if (!other.IsUnapplied())
                return true;
        }
        // The index holds only the timed ones.
        for (const GameEntity& other : _untimed) {
            // The group already selects by Kind and leaves out Unapplied, so only the target
            // remains to be compared.
            if (other.TargetId() == targetId)
                return true;
        }
        return false;
    }

    GameContext& _game;
    Group _ended;
    Group _untimed;
};

using UnApplyFreezeStatusSystem = UnApplyFlagStatusSystem<M::Freeze>;
using UnApplyStunStatusSystem = UnApplyFlagStatusSystem<M::Stun>;
using UnApplyVulnerabilityStatusSystem = UnApplyFlagStatusSystem<M::Vulnerability>;
using UnApplyInvisibleToEnemiesStatusSystem = UnApplyFlagStatusSystem<M::InvisibleToEnemies>;
using UnApplyAttackInabilityStatusSystem = UnApplyFlagStatusSystem<M::AttackInability>;

using CleanupUnappliedStatusLinkedChanges = CleanupLinkedChangesSystem<M::Status>;
using CleanupUnappliedStatuses = CleanupUnappliedSystem<M::Status>;

} // namespace

StatusFeature::StatusFeature(ISystemFactory& systems) {
    // Applying comes before clearing, so a status that starts and ends within one step has its
    // flag set and then taken off. The other way round the flag could stay behind.
    AddSystems<ApplySlowStatusSystem, ApplyStunStatusSystem, ApplyFreezeStatusSystem, ApplyAllVulnerabilityStatusSystem,
               ApplyFireVulnerabilityStatusSystem, ApplyWaterVulnerabilityStatusSystem,
               ApplyNatureVulnerabilityStatusSystem, ApplyLightVulnerabilityStatusSystem,
               ApplyLightningVulnerabilityStatusSystem, ApplyDarknessVulnerabilityStatusSystem,
               ApplyInvisibleToEnemiesStatusSystem, ApplyAttackInabilityStatusSystem,
               ApplyAttackDamageScaleStatusSystem>(systems);
    // These must run before the flag systems below, so that a status ended here gives up its flag
    // in the same step.
    AddSystems<UnapplyStatusesOfDeadTargetSystem, UnapplyStatusesOnApplierProducerLinkDeadSystem>(systems);
    AddSystems<UnApplyFreezeStatusSystem, UnApplyStunStatusSystem, UnApplyVulnerabilityStatusSystem,
               UnApplyInvisibleToEnemiesStatusSystem, UnApplyAttackInabilityStatusSystem>(systems);
    // All three still need the Unapplied statuses, so they come last, and the statuses themselves
    // are cleaned up after the changes linked to them.
    AddSystems<StatusVisualsFeature, CleanupUnappliedStatusLinkedChanges, CleanupUnappliedStatuses>(systems);
}

} // namespace battle
