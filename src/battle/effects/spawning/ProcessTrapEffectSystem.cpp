/*
 * Answers a trap effect by creating the trap, looking for one free spot of its size, and then
 * placing it there or destroying it again.
 */
#include "battle/effects/spawning/ProcessTrapEffectSystem.h"

#include "battle/frame/tables/EffectSetup.h"
#include "battle/units/summons/SummonSpawnPositionGenerator.h"
#include "battle/units/traps/TrapFactory.h"

namespace battle {

ProcessTrapEffectSystem::ProcessTrapEffectSystem(GameContext& game, ITrapFactory& traps,
                                                 SummonSpawnPositionGenerator& positions, SummonContainer& summons)
    : EffectSystem(game, GameMatcher::AllOf(GameMatcher::TrapEffect, GameMatcher::EffectIntValue)),
      _traps(traps),
      _positions(positions),
      _summons(summons) {}

void ProcessTrapEffectSystem::Process(const GameEntity& effect) {
    const SummonUnitType type = effect.SummonSetup().SummonType;
    GameEntity& trap = _traps.CreateTrap(effect.EffectIntValue());
    // The trap has to exist by now, because its own hit radius decides how much room the search
    // must find.
    const std::vector<Vector3> points = _positions.GenerateRandomPointPositions(type, trap.HitRadius(), 1, false);
    if (points.empty()) {
        trap.Destroy();
        return;
    }

    _traps.SetPosition(trap, points.front());
    // Records the trap's ground under its id, with the same radius the search used.
    _summons.AddSummonPosition(trap.Id(), type, points.front(), trap.HitRadius());
}

} // namespace battle
