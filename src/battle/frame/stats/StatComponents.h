#pragma once

#include "battle/model/GameContext.h"

namespace battle {

/// Rewrites one per-stat component, on those of the stat owners that carry it, from their base stats and modifiers.
void ApplyStat(GameComponent component, Group owners);
/// The same for the one stat that is a whole number.
void ApplyExtraCasts(GameEntity& owner);

/// Gives a stat owner every per-stat component except `Speed`, at its base value.
void AddScaleComponents(GameEntity& owner);

} // namespace battle
