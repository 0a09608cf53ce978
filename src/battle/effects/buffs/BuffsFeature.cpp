/*
 * Turns freshly made buffs into changes on the units they target, with one small system per kind
 * of buff. Most kinds just change a stat, so they are aliases of shared templates that differ in
 * the tag they match, the stat they touch and the way changes combine. Two kinds need code of
 * their own: one extends the effect lists of the unit's abilities, the other sets components on
 * the unit itself. The feature's constructor at the end puts the appliers in order and places the
 * cleanup of buffs after them.
 */
#include "battle/effects/buffs/BuffsFeature.h"

#include "battle/effects/EffectEntityExtensions.h"
#include "battle/effects/LastingEffectSystems.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "framework/systems/SystemFactory.h"

namespace battle {
namespace {

using M = GameMatcher;

/// Adds an effect to the attack abilities that the unit has now.
class ApplyExtraEffectBuffSystem final : public ApplyOnceSystem {
public:
    // Both matchers go to the base class, which narrows the system to buffs that also carry this
    // kind's tag.
    INJECT(ApplyExtraEffectBuffSystem(GameContext& game, IStatsFactory& stats))
        : ApplyOnceSystem(game, M::Buff, M::ExtraEffectBuff), _game(game), _stats(stats) {}

private:
    // Reads the effect's name from the buff's string value and leaves quietly when the target is
    // gone or no name was given. Nothing here looks for an effect that is already in the list, so
    // two buffs with the same name append it twice: a list of 2 setups grows to 3 and then to 4.
    void Apply(const GameEntity& buff) override {
        const GameEntity* unit = EffectEntityExtensions::Target(buff);
        if (!unit || !buff.HasEffectStringValue())
            return;

        // The lookup goes by producer id, so it can also return things the unit made that are not
        // abilities, and abilities that are not attacks. Both checks are needed to leave those
        // alone.
        for (GameEntity& ability : _game.GetEntitiesWithProducerId(unit->Id())) {
            if (!ability.IsAbility() || !ability.IsAttackAbility())
                continue;
            // A new list, since the old one may be shared with the stats that the ability was made from.
            std::vector<EffectSetup> effects;
            // An ability without a list starts from an empty one and ends up with the buff's
            // effect alone.
            if (ability.HasEffectSetups())
                effects = ability.EffectSetups();
            // The new effect goes to the end, so the setups the ability already had keep their
            // order ahead of it.
            effects.push_back(_stats.GetEffectStatWithoutUnitScales(buff.EffectStringValue(), *unit));
            ability.ReplaceEffectSetups(std::move(effects));
        }
    }

    GameContext& _game;
    IStatsFactory& _stats;
};

/// Makes the unit's armaments bounce twice. A second such buff adds nothing.
class ApplyDividedDamageRicochetBuffSystem final : public ApplyOnceSystem {
public:
    INJECT(ApplyDividedDamageRicochetBuffSystem(GameContext& game))
        : ApplyOnceSystem(game, M::Buff, M::DividedDamageRicochetBuff) {}

private:
    // The number of bounces is stored in the unit's Pierce component, which has no separate
    // counter for ricochets.
    static constexpr int Bounces = 2;

    // The ricochet flag is set in any case, but the count is written just when the unit has no
    // Pierce yet. A unit that already holds 5 keeps 5, and a second buff of this kind finds the 2
    // from the first and leaves it at 2 instead of making it 4.
    void Apply(const GameEntity& buff) override {
        GameEntity* unit = EffectEntityExtensions::Target(buff);
        if (!unit)
            return;
        unit->SetRicochetable();
        if (!unit->HasPierce())
            unit->AddPierce(Bounces);
    }
};

// Kind selects the buffs a system handles, Stat is what they change, and Combine is the tag for
// how several changes to that stat are put together. Additive is the default; the cooldown scale
// asks for multiplicative and the additive freeze value for the maximum, so check this argument
// when adding a stat.
template <GameComponent Kind, Stats Stat, GameComponent Combine = M::AdditiveStats>
using StatBuff = ApplyStatChangeSystem<M::Buff, Kind, Stat, Combine>;

// Elements go through the vulnerability template, which is given no Combine tag here.
template <GameComponent Kind, Stats Element>
using ElementBuff = ApplyVulnerabilitySystem<M::Buff, Kind, Element>;

using ApplyCooldownBuffSystem = StatBuff<M::CooldownScaleBuff, Stats::CooldownScale, M::MultiplicativeStats>;
using ApplyFreezeValueAdditiveBuffSystem =
    StatBuff<M::FreezeValueAdditiveBuff, Stats::FreezeValueAdditive, M::MaxStats>;
using ApplyExtraCastBuffSystem = StatBuff<M::ExtraCastBuff, Stats::ExtraCasts>;
using ApplyAllVulnerabilityScaleBuffSystem = StatBuff<M::AllVulnerabilityScaleBuff, Stats::VulnerabilityBuffAdditive>;
using ApplyAttackDamageScaleBuffSystem = StatBuff<M::AttackDamageScaleBuff, Stats::AttackDamageScale>;
using ApplyCritDamageScaleBuffSystem = StatBuff<M::CritDamageScaleBuff, Stats::CritDamageScale>;
using ApplyCritChanceScaleBuffSystem = StatBuff<M::CritChanceScaleBuff, Stats::CritChanceScale>;
using ApplyExplosionDamageScaleBuffSystem = StatBuff<M::ExplosionDamageScaleBuff, Stats::ExplosionDamageScale>;
using ApplyExplosionRadiusScaleBuffSystem = StatBuff<M::ExplosionRadiusScaleBuff, Stats::ExplosionRadiusScale>;
using ApplyFreezeDurationScaleBuffSystem = StatBuff<M::FreezeDurationScaleBuff, Stats::FreezeDurationScale>;
using ApplyArmamentScaleBuffSystem = StatBuff<M::ArmamentScaleBuff, Stats::ArmamentScale>;
using ApplyShockwaveScaleBuffSystem = StatBuff<M::ShockwaveScaleBuff, Stats::ShockwaveScale>;
using ApplyFreezeValueScaleBuffSystem = StatBuff<M::FreezeValueScaleBuff, Stats::FreezeValueScale>;
using ApplySummonValueAdditiveBuffSystem = StatBuff<M::SummonValueAdditiveBuff, Stats::SummonValueAdditive>;
using ApplyZoneRadiusScaleBuffSystem = StatBuff<M::ZoneRadiusScaleBuff, Stats::ZoneRadiusScale>;
using ApplyDurationScaleBuffSystem = StatBuff<M::DurationScaleBuff, Stats::DurationScale>;
using ApplyTurretSpawnScaleBuffSystem = StatBuff<M::TurretSpawnScaleBuff, Stats::TurretSpawnScale>;
using ApplyTurretLifetimeScaleBuffSystem = StatBuff<M::TurretLifetimeScaleBuff, Stats::TurretLifetimeScale>;

// Water has no system: its scale is the same stat as the size of armaments, whose buffs it would override.
using ApplyPhysicVulnerabilityScaleBuffSystem =
    ElementBuff<M::PhysicVulnerabilityScaleBuff, Stats::PhysicVulnerabilityScale>;
using ApplyFireVulnerabilityScaleBuffSystem = ElementBuff<M::FireVulnerabilityScaleBuff, Stats::FireVulnerabilityScale>;
using ApplyIceVulnerabilityScaleBuffSystem = ElementBuff<M::IceVulnerabilityScaleBuff, Stats::IceVulnerabilityScale>;
using ApplyNatureVulnerabilityScaleBuffSystem =
    ElementBuff<M::NatureVulnerabilityScaleBuff, Stats::NatureVulnerabilityScale>;
using ApplyLightVulnerabilityScaleBuffSystem =
    ElementBuff<M::LightVulnerabilityScaleBuff, Stats::LightVulnerabilityScale>;
using ApplyLightningVulnerabilityScaleBuffSystem =
    ElementBuff<M::LightningVulnerabilityScaleBuff, Stats::LightningVulnerabilityScale>;
using ApplyDarknessVulnerabilityScaleBuffSystem =
    ElementBuff<M::DarknessVulnerabilityScaleBuff, Stats::DarknessVulnerabilityScale>;

using CleanupUnappliedBuffsLinkedChanges = CleanupLinkedChangesSystem<M::Buff>;
using CleanupUnappliedBuffs = CleanupUnappliedSystem<M::Buff>;

} // namespace

// An alias above merely names a type, so a new kind of buff has no effect until its system is also
// listed here.
BuffsFeature::BuffsFeature(ISystemFactory& systems) {
    AddSystems<ApplyCooldownBuffSystem, ApplyExtraCastBuffSystem, ApplyExtraEffectBuffSystem,
               ApplyAttackDamageScaleBuffSystem, ApplyCritDamageScaleBuffSystem, ApplyCritChanceScaleBuffSystem,
               ApplyExplosionDamageScaleBuffSystem, ApplyExplosionRadiusScaleBuffSystem,
               ApplyFreezeDurationScaleBuffSystem, ApplyArmamentScaleBuffSystem, ApplyShockwaveScaleBuffSystem,
               ApplyFreezeValueScaleBuffSystem, ApplyFreezeValueAdditiveBuffSystem, ApplySummonValueAdditiveBuffSystem,
               ApplyZoneRadiusScaleBuffSystem, ApplyDurationScaleBuffSystem, ApplyDividedDamageRicochetBuffSystem>(
        systems);
    AddSystems<ApplyAllVulnerabilityScaleBuffSystem, ApplyPhysicVulnerabilityScaleBuffSystem,
               ApplyFireVulnerabilityScaleBuffSystem, ApplyIceVulnerabilityScaleBuffSystem,
               ApplyNatureVulnerabilityScaleBuffSystem, ApplyLightVulnerabilityScaleBuffSystem,
               ApplyLightningVulnerabilityScaleBuffSystem, ApplyDarknessVulnerabilityScaleBuffSystem>(systems);
    AddSystems<ApplyTurretSpawnScaleBuffSystem, ApplyTurretLifetimeScaleBuffSystem>(systems);
    // Cleanup is listed after the appliers, so that a buff has had its turn with them first. Add
    // new appliers above this line.
    AddSystems<CleanupUnappliedBuffsLinkedChanges, CleanupUnappliedBuffs>(systems);
}

} // namespace battle
