/*
 * Maps an area to the flag component that marks the enemies inside it and picks one of the flagged
 * enemies at random, so no distance is measured here.
 */
#include "battle/units/enemies/AreaEnemyExtensions.h"

#include "battle/model/GameContext.h"
#include "framework/collections/RandomExtensions.h"

namespace battle {
namespace {

GameComponent FlagOf(GameArea area) {
    switch (area) {
    case GameArea::ChampionAttackArea: return GameMatcher::InChampionAttackArea;
    case GameArea::VisibleArea: return GameMatcher::InVisibleArea;
    case GameArea::NearCastleArea: return GameMatcher::InNearCastleArea;
    // Both Unknown and AllyAttackArea end here, as neither has a flag.
    default: Fail("Unknown area");
    }
}

} // namespace

GameEntity* AreaEnemyExtensions::GetRandomEnemyInArea(GameArea area) {
    const Group enemies =
        Contexts::SharedInstance().Game.GetGroup(GameMatcher::AllOf(GameMatcher::Enemy, FlagOf(area)));
    return RandomExtensions::PickRandom(enemies.GetEntities());
}

} // namespace battle
