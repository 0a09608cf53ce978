/*
 * Creates turrets either for a view that already exists or from an order, with an optional effect
 * and delay beforehand. Both ways go through CreateEntity, which looks up the stats and adds the
 * shared components. Only ordered turrets get a view path, a view name and a limited lifetime.
 */
#include "battle/units/turrets/TurretFactory.h"

#include "battle/abilities/damage/ScaleDataService.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/frame/views/EntityBehaviour.h"
#include "battle/model/GameContext.h"
#include "battle/units/FixedDelay.h"
#include "data/prefabs/VfxFactory.h"

namespace battle {

GameEntity& TurretFactory::CreateTurret(EntityBehaviour& view, int turretId, int level, meta::UnitRarity rarity) {
    GameEntity& turret =
        CreateEntity({.TurretId = turretId, .Level = level, .Rarity = rarity, .Position = view.Object().Position()});
    // Ties the existing view to the new entity, whose position was taken from that view.
    view.SetEntity(turret);
    return turret;
}

// The order is taken by value, so it stays valid while the coroutine is suspended.
Task<GameEntity*> TurretFactory::CreateTurret(CancellationToken token, TurretOrder order) {
    // The wait needs both a delay and an effect; a delay without an effect is ignored and the
    // turret is created at once.
    if (order.SpawnDelay && !order.SpawnFx.empty()) {
        _vfx.SpawnVfxAt(order.SpawnFx, order.Position, nullptr, *order.SpawnDelay);
        co_await FixedDelay(*order.SpawnDelay, token);
    }

    GameEntity& turret = CreateEntity(order);
    const TurretStats& stats = turret.TurretStats();
    // The producer is looked up after the wait, so its state at that moment counts.
    const float lifetime =
        _scales.GetUpgradedByAdditiveAndScaleStats(stats.Lifetime, _game.GetEntityWithId(order.StatProducerId));
    co_return &turret.AddViewPathFolder(TurretsFolder).AddViewName(stats.Visual).AddSelfDestructTimer(lifetime);
}

GameEntity& TurretFactory::CreateEntity(const TurretOrder& order) const {
    const TurretStats stats = _stats.GetTurretStats(order.TurretId, order.Level, order.Rarity);
    return CreateGameEntity::Empty()
        .SetTurret()
        .AddTurretStats(stats)
        .AddUnitLevel(order.Level)
        .AddUnitRarity(order.Rarity)
        .AddUnitStatsType(order.StatsType)
        .AddBaseStats(StatValues{})
        .AddStatsModifiers(StatValues{})
        .AddViewWorldPosition(order.Position)
        .SetTeslaTurret(stats.TurretType == TurretType::Tesla)
        .SetWellManaTurret(stats.TurretType == TurretType::WellMana);
}

} // namespace battle
