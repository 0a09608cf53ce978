#pragma once

#include "battle/abilities/damage/DamageViewData.h"
#include "battle/frame/tables/EffectSetup.h"

#include <span>

namespace battle {

class CritService;
class GameEntity;
class IStatsModifierService;

/// Turns configured numbers into the ones that apply in battle. Scale producers may be null, which is neutral.
class ScaleDataService {
public:
    INJECT(ScaleDataService(IStatsModifierService& modifiers, CritService& crits))
        : _modifiers(modifiers), _crits(crits) {}

    /// Scales by the producers' stats, then by the target's vulnerabilities, then by a critical hit.
    DamageViewData GetDamage(const EffectSetup& effectSetup, const GameEntity* target, const GameEntity& armament,
                             std::span<GameEntity* const> scaleProducers) const;

    float GetUpgradedByAdditiveAndScaleStats(const data::StatScaleValue& scaleValue,
                                             std::span<GameEntity* const> scaleProducers) const;
    float GetUpgradedByAdditiveAndScaleStats(const data::StatScaleValue& scaleValue, GameEntity* scaleProducer) const;

private:
    bool IsCrit(const GameEntity& armament, const GameEntity* target) const;

    IStatsModifierService& _modifiers;
    CritService& _crits;
};

} // namespace battle
