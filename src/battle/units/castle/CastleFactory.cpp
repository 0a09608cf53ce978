/*
 * Builds the castle entity from the castle service's health and ties it to a view already in the
 * scene. The stats must be refreshed first, since the maximum health is read from them.
 */
#include "battle/units/castle/CastleFactory.h"

#include "battle/frame/stats/Stats.h"
#include "battle/frame/views/EntityBehaviour.h"
#include "battle/model/GameContext.h"
#include "meta/collection/castle/CastleService.h"
#include "meta/collection/units/UnitRarity.h"

namespace battle {

GameEntity& CastleFactory::CreateCastle(EntityBehaviour& view) {
    // This also fills the top bar, and fails for a castle level that the table lacks.
    _castle.RefreshStats();

    // Current and maximum health start from this one number, so the castle enters battle unhurt.
    const auto health = static_cast<float>(_castle.MaxHp());
    const Vector3 position = view.Object().Position();
    GameEntity& castle = CreateGameEntity::Empty()
                             .SetCastle()
                             .SetEnemyTarget()
                             .AddUnitLevel(1)
                             .AddUnitRarity(meta::UnitRarity::Common)
                             .AddUnitStatsType(StatsUnit::Default)
                             .AddCurrentHp(health)
                             .AddMaxHp(health)
                             .AddViewWorldPosition(position)
                             .SetNotDestructableView();
    view.SetEntity(castle);
    // The chain above adds no PhysicObject, so it is read only once the view is attached.
    castle.PhysicObject().UpdatePosition(position);
    return castle;
}

} // namespace battle
