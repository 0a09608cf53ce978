/*
 * Turns base stats and modifiers into the per-stat components of an entity. One table pairs each
 * float component with its stat and with the formula that joins base and modifier; refreshing
 * looks a component up there, and the first setup walks the same table. The base values are only
 * read, so a refresh can be repeated without the result drifting.
 */
#include "battle/frame/stats/StatComponents.h"

#include "battle/frame/stats/Stats.h"
#include "framework/Prelude.h"

#include <algorithm>
#include <cmath>

namespace battle {
namespace {

// What a modifier means. With a modifier of 0, each gives the base value.

float Relative(float base, float modifier) {
    return base * (1 + modifier);
}

float Additive(float base, float modifier) {
    return base + modifier;
}

// The modifier is a whole factor, not an offset: 0.8 on a base of 2 gives 1.6. A reset leaves 0,
// so 0 has to mean "no change" here and not a result of 0.
float Factor(float base, float modifier) {
    return modifier == 0 ? base : base * modifier;
}

// The modifier is the share of speed lost: 0.3 on a base of 5 leaves 3.5. From 1 upwards the unit
// stands still, as the clamp keeps the speed from going negative.
float Slowed(float base, float modifier) {
    return std::max(0.0f, base * (1 - modifier));
}

struct StatComponent {
    GameComponent Component;
    GameEntity& (GameEntity::*Replace)(const float&);
    Stats Stat;
    float (*Formula)(float base, float modifier);
};

// Component and stat are separate arguments because their names can differ: VulnerabilityBuffScale
// is written from VulnerabilityBuffAdditive.
#define STAT(Component, Stat, Formula) {GameMatcher::Component, &GameEntity::Replace##Component, Stats::Stat, Formula}

/// `ExtraCasts` is the only whole number, and so is not here.
constexpr StatComponent FloatComponents[] = {
    STAT(Speed, Speed, Slowed),
    STAT(CooldownScale, CooldownScale, Factor),
    STAT(AttackDamageScale, AttackDamageScale, Relative),
    STAT(CritDamageScale, CritDamageScale, Additive),
    STAT(CritChanceScale, CritChanceScale, Relative),
    STAT(ExplosionDamageScale, ExplosionDamageScale, Relative),
    STAT(ExplosionRadiusScale, ExplosionRadiusScale, Relative),
    STAT(FreezeDurationScale, FreezeDurationScale, Relative),
    STAT(FreezeValueScale, FreezeValueScale, Relative),
    STAT(FreezeValueAdditive, FreezeValueAdditive, Additive),
    STAT(SummonValueAdditive, SummonValueAdditive, Additive),
    STAT(ZoneRadiusScale, ZoneRadiusScale, Relative),
    STAT(DurationScale, DurationScale, Relative),
    STAT(ArmamentScale, ArmamentScale, Relative),
    STAT(ShockwaveScale, ShockwaveScale, Relative),
    STAT(VulnerabilityBuffScale, VulnerabilityBuffAdditive, Additive),
    STAT(PhysicVulnerabilityScale, PhysicVulnerabilityScale, Relative),
    STAT(IceVulnerabilityScale, IceVulnerabilityScale, Relative),
    STAT(FireVulnerabilityScale, FireVulnerabilityScale, Relative),
    STAT(WaterVulnerabilityScale, WaterVulnerabilityScale, Relative),
    STAT(NatureVulnerabilityScale, NatureVulnerabilityScale, Relative),
    STAT(LightVulnerabilityScale, LightVulnerabilityScale, Relative),
    STAT(LightningVulnerabilityScale, LightningVulnerabilityScale, Relative),
    STAT(DarknessVulnerabilityScale, DarknessVulnerabilityScale, Relative),
    STAT(TurretLifetimeScale, TurretLifetimeScale, Relative),
    STAT(TurretSpawnScale, TurretSpawnScale, Relative),
};

#undef STAT

} // namespace

void ApplyStat(GameComponent component, Group owners) {
    const StatComponent* row = std::ranges::find(FloatComponents, component, &StatComponent::Component);
    if (row == std::end(FloatComponents))
        Fail("Component {0} is not written from a stat", static_cast<int>(component));

    // An owner without the component is skipped, so a refresh does not give a unit a component it
    // never had.
    for (GameEntity& owner : owners)
        if (owner.Has(component))
            (owner.*row->Replace)(row->Formula(owner.BaseStats()[row->Stat], owner.StatsModifiers()[row->Stat]));
}

// Each part loses its fraction before the sum: a base of 1.6 and a modifier of 0.7 give 1 extra
// cast, not 2.
void ApplyExtraCasts(GameEntity& owner) {
    if (owner.HasExtraCasts())
        owner.ReplaceExtraCasts(engine::math::TruncateToInt(std::trunc(owner.BaseStats()[Stats::ExtraCasts]) +
                                                            std::trunc(owner.StatsModifiers()[Stats::ExtraCasts])));
}

void AddScaleComponents(GameEntity& owner) {
    const StatValues& base = owner.BaseStats();
    // Base values go in without the formulas, which matches modifiers that are still 0.
    for (const StatComponent& each : FloatComponents)
        if (each.Stat != Stats::Speed)
            (owner.*each.Replace)(base[each.Stat]);
    owner.AddExtraCasts(engine::math::TruncateToInt(base[Stats::ExtraCasts]));
}

} // namespace battle
