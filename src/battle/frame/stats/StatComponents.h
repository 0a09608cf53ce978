#pragma once

namespace battle {

class GameEntity;

/// Rewrites each per-stat component that the stat owner carries from its base stats and modifiers.
void ApplyStats(GameEntity& owner);

/// Gives a stat owner every per-stat component except `Speed`, at its base value.
void AddScaleComponents(GameEntity& owner);

} // namespace battle
