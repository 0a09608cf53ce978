#pragma once

#include "battle/effects/EffectTypes.h"
#include "battle/frame/stats/Stats.h"

namespace battle {
class GameEntity;
}

/// An entity's current stats. A null entity, or one that lacks the stat, is neutral.
namespace battle::StatScaleValues {

float GetStatScaleValue(const GameEntity* entity, Stats stat);
float GetStatAdditiveValue(const GameEntity* entity, Stats stat);
/// The group must be one element, not `Unknown` or `All`.
float GetStatVulnerabilityScaleValue(const GameEntity* entity, EffectGroup effectGroup);

} // namespace battle::StatScaleValues
