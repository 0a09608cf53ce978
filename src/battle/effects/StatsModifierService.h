#pragma once

#include "battle/frame/tables/EffectSetup.h"

#include <span>

namespace battle {

class GameEntity;

/// The arithmetic by which units' stats change a configured number. Null scale producers are neutral.
class IStatsModifierService {
public:
    virtual ~IStatsModifierService() = default;

    /// For each stat of the value and each producer: value = (value + additive) * scale.
    virtual float GetUpgradedByAdditiveAndScaleStats(const data::StatScaleValue& scaleValue,
                                                     std::span<GameEntity* const> scaleProducers) const = 0;

    /// The value as the target's vulnerabilities make it, and that again with the champions' element bonuses.
    virtual std::pair<float, float>
    GetUpgrdedByVulnerabilityStatsScales(float value, const EffectSetup& setup, const GameEntity* target,
                                         std::span<GameEntity* const> scaleProducers) const = 0;
};

class StatsModifierService final : public IStatsModifierService {
public:
    float GetUpgradedByAdditiveAndScaleStats(const data::StatScaleValue& scaleValue,
                                             std::span<GameEntity* const> scaleProducers) const override;
    std::pair<float, float>
    GetUpgrdedByVulnerabilityStatsScales(float value, const EffectSetup& setup, const GameEntity* target,
                                         std::span<GameEntity* const> scaleProducers) const override;
};

} // namespace battle
