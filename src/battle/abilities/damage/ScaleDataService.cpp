/*
 * Works out the damage of one hit in stages: the configured value is raised by the producers'
 * stats, adjusted for the target by the modifiers service, and multiplied if the hit is critical.
 * The critical decision is either a flag already on the armament or a check made for this target
 * through the crit service.
 */
#include "battle/abilities/damage/ScaleDataService.h"

#include "battle/abilities/damage/CritService.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "battle/effects/StatsModifierService.h"
#include "battle/frame/tables/AbilitySetups.h"
#include "battle/model/GameEntity.h"

namespace battle {
namespace {

float CritMultiplier(const CritSetup& setup, std::span<GameEntity* const> scaleProducers) {
    float multiplier = setup.DamageScale;
    for (const GameEntity* producer : scaleProducers)
        if (producer && producer->HasCritDamageScale())
            multiplier += producer->CritDamageScale();
    return multiplier;
}

} // namespace

DamageViewData ScaleDataService::GetDamage(const EffectSetup& effectSetup, const GameEntity* target,
                                           const GameEntity& armament,
                                           std::span<GameEntity* const> scaleProducers) const {
    const bool isCrit = IsCrit(armament, target);
    const float value =
        effectSetup.ValueData ? GetUpgradedByAdditiveAndScaleStats(*effectSetup.ValueData, scaleProducers) : 0;
    const auto [taken, dealt] =
        _modifiers.GetUpgrdedByVulnerabilityStatsScales(value, effectSetup, target, scaleProducers);
    // The crit setup is read only when IsCrit said yes, which it does only if there is one. The
    // flags compare the values before the crit: 100 lowered to 80 is a resist even if the crit
    // then doubles the damage.
    return {.Damage = isCrit ? dealt * CritMultiplier(armament.CritSetup(), scaleProducers) : dealt,
            .IsCrit = isCrit,
            .IsResist = (taken < value),
            .isVulnerability = (taken > value),
            .isImmune = taken == 0};
}

float ScaleDataService::GetUpgradedByAdditiveAndScaleStats(const data::StatScaleValue& scaleValue,
                                                           std::span<GameEntity* const> scaleProducers) const {
    return _modifiers.GetUpgradedByAdditiveAndScaleStats(scaleValue, scaleProducers);
}

float ScaleDataService::GetUpgradedByAdditiveAndScaleStats(const data::StatScaleValue& scaleValue,
                                                           GameEntity* scaleProducer) const {
    return _modifiers.GetUpgradedByAdditiveAndScaleStats(scaleValue, std::span(&scaleProducer, 1));
}

bool ScaleDataService::IsCrit(const GameEntity& armament, const GameEntity* target) const {
    if (!armament.HasCritSetup())
        return false;
    // Without DifferentForAll the armament's own flag decides, so its targets share one result.
    if (!armament.CritSetup().DifferentForAll)
        return armament.IsCrit();

    const GameEntity* ability = EffectEntityExtensions::Producer(armament);
    // The check uses the crit setup of the producing ability, not the armament's.
    return ability && _crits.CritProbabilityOccurs(*ability, EffectEntityExtensions::AbilityProducerIdOrNull(armament),
                                                   target ? std::optional(target->Id()) : std::nullopt);
}

} // namespace battle
