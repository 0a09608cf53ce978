/*
 * Each step decides for each unit with a health view whether its bar shows, then copies over only
 * the values that changed.
 */
#include "battle/units/UpdateHealthViewSystem.h"

#include "ui/bars/ProgressBar.h"

namespace battle {

UpdateHealthViewSystem::UpdateHealthViewSystem(GameContext& game)
    : _units(game.GetGroup(GameMatcher::AllOf(GameMatcher::HealthView, GameMatcher::CurrentHp, GameMatcher::MaxHp))) {}

void UpdateHealthViewSystem::Execute() {
    for (const GameEntity& unit : _units) {
        ui::SpriteProgressBar& bar = unit.HealthView();
        // A unit at 100 of 100 has no bar; at 60 of 100 it has one, until it dies.
        const bool isWanted = !unit.IsDead() && !math::Approximately(unit.MaxHp(), unit.CurrentHp());
        if (bar.Object().IsActiveSelf() != isWanted)
            bar.Object().SetActive(isWanted);
        // A hidden bar may hold old values; they are refreshed in the same pass that shows it
        // again.
        if (!isWanted)
            continue;

        if (!math::Approximately(bar.Max(), unit.MaxHp()))
            bar.SetMax(unit.MaxHp());
        if (!math::Approximately(bar.Current(), unit.CurrentHp()))
            bar.SetValue(unit.CurrentHp());
    }
}

} // namespace battle
