/*
 * Recalculates the stats of units whenever a stat change appears or goes away. A change marks the
 * stat owners with NeedUpdateStats; their modifiers are then cleared, the changes are folded in
 * kind by kind, and each per-stat component is rewritten from base stats and modifiers. The mark
 * is what ties the systems together, so it is removed only at the end. Modifiers are rebuilt from
 * the changes that exist now, which is why an expired change needs no undo step.
 */
#include "battle/frame/stats/StatsFeature.h"

#include "battle/frame/stats/StatComponents.h"
#include "battle/frame/stats/Stats.h"
#include "framework/systems/SystemFactory.h"

namespace battle {
namespace {

using M = GameMatcher;

// The work list shared by the systems of one pass. It depends on the mark, so it is empty when no
// stats changed and the systems then have nothing to do.
Group OwnersToUpdate(GameContext& game) {
    return game.GetGroup(M::AllOf(M::BaseStats, M::StatsModifiers, M::NeedUpdateStats));
}

// Marks each owner with an id, not just the target of the change, so a single change brings a
// recalculation for all of them.
class UpdateStatsOnStatsChangedSystem final : public ReactiveSystem {
public:
    INJECT(UpdateStatsOnStatsChangedSystem(GameContext& game))
        : ReactiveSystem(game, M::AllOf(M::StatsChange).AddedOrRemoved()),
          _owners(game.GetGroup(M::AllOf(M::Id, M::BaseStats, M::StatsModifiers))) {}

private:
    // Lets removals through: an entity that has just lost StatsChange would fail a check for it,
    // and its old effect would stay in the modifiers.
    bool Filter(const GameEntity&) const override { return true; }

    void Execute(const std::vector<GameEntity*>&) override {
        for (GameEntity& owner : _owners)
            owner.SetNeedUpdateStats();
    }

    Group _owners;
};

// Runs one plain function on each marked owner. The function is a template argument, so each
// action makes a system type of its own that can be placed in the order separately.
template <void (*Action)(GameEntity&)>
class ForOwnersToUpdateSystem final : public IExecuteSystem {
public:
    INJECT(ForOwnersToUpdateSystem(GameContext& game)) : _owners(OwnersToUpdate(game)) {}

    void Execute() override {
        for (GameEntity& owner : _owners)
            Action(owner);
    }

private:
    Group _owners;
};

// The folding systems build on the value they find, so without this reset sums would grow with
// each pass.
void ResetModifiers(GameEntity& owner) {
    owner.StatsModifiers() = {};
}

void MarkUpToDate(GameEntity& owner) {
    owner.SetNeedUpdateStats(false);
}

/// Folds the changes of one kind into their owners' modifiers. It starts from the changes, which are few, rather than
/// asking every owner about every stat.
template <GameComponent Kind, Group (GameContext::*ChangesOf)(Stats, int) const, float (*Combine)(float, Group)>
class StatChangeSystem final : public IExecuteSystem {
public:
    INJECT(StatChangeSystem(GameContext& game))
        : _game(game),
          _owners(OwnersToUpdate(game)),
          _changes(game.GetGroup(M::AllOf(M::StatsChange, M::TargetId, Kind))) {}

    void Execute() override {
        // Saves the walk over the changes when no owner is waiting for an update.
        if (_owners.IsEmpty())
            return;
        for (GameEntity& change : _changes) {
            GameEntity* owner = _game.GetEntityWithId(change.TargetId());
            // An owner without the mark has not had its modifiers reset, so folding the changes in
            // again would count them twice. A target that no longer exists is skipped as well.
            if (!owner || !owner->IsNeedUpdateStats() || !owner->HasStatsModifiers())
                continue;
            // The oldest change of a stat brings in all the others.
            const Group alike = (_game.*ChangesOf)(change.StatsChange(), change.TargetId());
            // Only one change of each stat and target does the folding. With three changes of 0.1
            // to one stat, Sum runs once and gives 0.3; run for each change, it would give 0.9.
            if (alike.First() == &change) {
                float& modifier = owner->StatsModifiers()[change.StatsChange()];
                modifier = Combine(modifier, alike);
            }
        }
    }

private:
    GameContext& _game;
    Group _owners;
    Group _changes;
};

// Changes of this kind do not stack: 0.2 and 0.3 give 0.3. The starting modifier takes part too,
// so after a reset the result does not fall below 0.
float Largest(float modifier, Group changes) {
    for (const GameEntity& change : changes)
        modifier = std::max(modifier, change.EffectFloatValue());
    return modifier;
}

// Adds to what the earlier kind left: a modifier of 0.3 with changes of 0.1 and 0.2 ends at 0.6.
float Sum(float modifier, Group changes) {
    for (const GameEntity& change : changes)
        modifier += change.EffectFloatValue();
    return modifier;
}

/// Resistances multiply and only the greatest vulnerability counts. A value of 0 is immunity, and -1 turns harm into
/// healing. The result replaces what the other kinds made of the modifier so far.
float ResistanceAndVulnerability(float, Group changes) {
    // Both start at 1, the value that changes nothing. For example, 0.5, 0.8, 1.2 and 1.5 give a
    // resistance of 0.4 and a vulnerability of 1.5, so 0.6 in all and a modifier of -0.4.
    float resistance = 1;
    float vulnerability = 1;
    bool isInverted = false;
    for (const GameEntity& change : changes) {
        const float value = change.EffectFloatValue();
        // Immunity ends the loop at once, so it wins over an inversion wherever the two stand in
        // the group. A modifier of -1 makes the Relative formula give 0.
        if (math::Approximately(value, 0))
            return -1;
        // Has to be tested before the last branch, where the maximum with 1 would swallow a value
        // of -1.
        if (math::Approximately(value, -1))
            isInverted = true;
        else if (value > 0 && value < 1)
            resistance *= value;
        else
            vulnerability = std::max(vulnerability, value);
    }
    // The 1 is taken off because the Relative formula adds it back. An inversion gives -2, so a
    // base of 1 becomes -1, and the other resistances and vulnerabilities no longer matter.
    return isInverted ? -2 : vulnerability * resistance - 1;
}

// Each change is an offset from 1, but the result is a whole factor: 0.1 and 0.2 give 1.1 * 1.2 =
// 1.32. A modifier of 0 stands for "nothing yet" and counts as 1, since the product would
// otherwise stay at 0. The Factor formula takes such a result as it is.
float Product(float modifier, Group changes) {
    for (const GameEntity& change : changes)
        modifier = (modifier == 0 ? 1 : modifier) * (1 + change.EffectFloatValue());
    return modifier;
}

using ResetStatsSystem = ForOwnersToUpdateSystem<ResetModifiers>;
using MaxStatChangeSystem = StatChangeSystem<M::MaxStats, &GameContext::MaxTargetStatChanges, Largest>;
using AdditiveStatChangeSystem = StatChangeSystem<M::AdditiveStats, &GameContext::AdditiveTargetStatChanges, Sum>;
using ComplexStatChangeSystem =
    StatChangeSystem<M::ComplexStats, &GameContext::ComplexTargetStatChanges, ResistanceAndVulnerability>;
using MultiplicativeStatChangeSystem =
    StatChangeSystem<M::MultiplicativeStats, &GameContext::MultiplicativeTargetStatChanges, Product>;
using ResetStatsOnStatsChangedSystem = ForOwnersToUpdateSystem<MarkUpToDate>;

/// Writes one per-stat component from the finished modifiers.
template <GameComponent Written>
class ApplyFromStatsSystem final : public IExecuteSystem {
public:
    INJECT(ApplyFromStatsSystem(GameContext& game)) : _owners(OwnersToUpdate(game)) {}

    void Execute() override {
        // The check spares ApplyStat its table search when nothing is marked.
        if (!_owners.IsEmpty())
            ApplyStat(Written, _owners);
    }

private:
    Group _owners;
};

using ApplySpeedFromStatsSystem = ApplyFromStatsSystem<M::Speed>;
using ApplyCooldownScaleFromStatsSystem = ApplyFromStatsSystem<M::CooldownScale>;
using ApplyExtraCastsFromStatsSystem = ForOwnersToUpdateSystem<ApplyExtraCasts>;
using ApplyAttackDamageScaleFromStatsSystem = ApplyFromStatsSystem<M::AttackDamageScale>;
using ApplyCritDamageScaleFromStatsSystem = ApplyFromStatsSystem<M::CritDamageScale>;
using ApplyCritChanceScaleFromStatsSystem = ApplyFromStatsSystem<M::CritChanceScale>;
using ApplyExplosionDamageScaleFromStatsSystem = ApplyFromStatsSystem<M::ExplosionDamageScale>;
using ApplyExplosionRadiusScaleFromStatsSystem = ApplyFromStatsSystem<M::ExplosionRadiusScale>;
using ApplyFreezeDurationScaleFromStatsSystem = ApplyFromStatsSystem<M::FreezeDurationScale>;
using ApplyFreezeValueScaleFromStatsSystem = ApplyFromStatsSystem<M::FreezeValueScale>;
using ApplyFreezeValueAdditiveFromStatsSystem = ApplyFromStatsSystem<M::FreezeValueAdditive>;
using ApplySummonValueAdditiveFromStatsSystem = ApplyFromStatsSystem<M::SummonValueAdditive>;
using ApplyZoneRadiusScaleFromStatsSystem = ApplyFromStatsSystem<M::ZoneRadiusScale>;
using ApplyDurationScaleFromStatsSystem = ApplyFromStatsSystem<M::DurationScale>;
using ApplyArmamentScaleFromStatsSystem = ApplyFromStatsSystem<M::ArmamentScale>;
using ApplyShockwaveScaleFromStatsSystem = ApplyFromStatsSystem<M::ShockwaveScale>;
using ApplyAllVulnerabilityScaleBuffFromStatsSystem = ApplyFromStatsSystem<M::VulnerabilityBuffScale>;
using ApplyPhysicVulnerabilityScaleFromStatsSystem = ApplyFromStatsSystem<M::PhysicVulnerabilityScale>;
using ApplyIceVulnerabilityScaleFromStatsSystem = ApplyFromStatsSystem<M::IceVulnerabilityScale>;
using ApplyFireVulnerabilityScaleFromStatsSystem = ApplyFromStatsSystem<M::FireVulnerabilityScale>;
using ApplyWaterVulnerabilityScaleFromStatsSystem = ApplyFromStatsSystem<M::WaterVulnerabilityScale>;
using ApplyNatureVulnerabilityScaleFromStatsSystem = ApplyFromStatsSystem<M::NatureVulnerabilityScale>;
using ApplyLightVulnerabilityScaleFromStatsSystem = ApplyFromStatsSystem<M::LightVulnerabilityScale>;
using ApplyLightningVulnerabilityScaleFromStatsSystem = ApplyFromStatsSystem<M::LightningVulnerabilityScale>;
using ApplyDarknessVulnerabilityScaleFromStatsSystem = ApplyFromStatsSystem<M::DarknessVulnerabilityScale>;
using ApplyTurretLifetimeScaleFromStatsSystem = ApplyFromStatsSystem<M::TurretLifetimeScale>;
using ApplyTurretSpawnScaleFromStatsSystem = ApplyFromStatsSystem<M::TurretSpawnScale>;

} // namespace

// The order of registration is the order of the steps: mark and reset, fold, write, unmark.
StatsFeature::StatsFeature(ISystemFactory& systems) {
    // The complex kind overwrites the modifier, so whatever the max and additive kinds made of the
    // same stat is lost, while the multiplicative kind after it works on its result.
    AddSystems<UpdateStatsOnStatsChangedSystem, ResetStatsSystem, MaxStatChangeSystem, AdditiveStatChangeSystem,
               ComplexStatChangeSystem, MultiplicativeStatChangeSystem>(systems);
    // These all need finished modifiers. Among themselves their order does not matter, as each
    // writes its own component from base stats and modifiers that none of them changes.
    AddSystems<ApplySpeedFromStatsSystem, ApplyCooldownScaleFromStatsSystem, ApplyExtraCastsFromStatsSystem,
               ApplyAttackDamageScaleFromStatsSystem, ApplyCritDamageScaleFromStatsSystem,
               ApplyCritChanceScaleFromStatsSystem, ApplyExplosionDamageScaleFromStatsSystem,
               ApplyExplosionRadiusScaleFromStatsSystem, ApplyFreezeDurationScaleFromStatsSystem,
               ApplyFreezeValueScaleFromStatsSystem, ApplyFreezeValueAdditiveFromStatsSystem,
               ApplySummonValueAdditiveFromStatsSystem, ApplyZoneRadiusScaleFromStatsSystem,
               ApplyDurationScaleFromStatsSystem, ApplyArmamentScaleFromStatsSystem, ApplyShockwaveScaleFromStatsSystem,
               ApplyAllVulnerabilityScaleBuffFromStatsSystem, ApplyPhysicVulnerabilityScaleFromStatsSystem,
               ApplyIceVulnerabilityScaleFromStatsSystem, ApplyFireVulnerabilityScaleFromStatsSystem,
               ApplyWaterVulnerabilityScaleFromStatsSystem, ApplyNatureVulnerabilityScaleFromStatsSystem,
               ApplyLightVulnerabilityScaleFromStatsSystem, ApplyLightningVulnerabilityScaleFromStatsSystem,
               ApplyDarknessVulnerabilityScaleFromStatsSystem, ApplyTurretLifetimeScaleFromStatsSystem,
               ApplyTurretSpawnScaleFromStatsSystem>(systems);
    // Comes last because the systems above find their owners through the mark; removing it sooner
    // would leave the remaining ones without work.
    AddSystems<ResetStatsOnStatsChangedSystem>(systems);
}

} // namespace battle
