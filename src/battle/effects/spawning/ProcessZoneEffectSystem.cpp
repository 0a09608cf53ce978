/*
 * Lays zones in two stages. Process picks the spot at once, shows the optional preview there and
 * copies what it needs into an Order; a task then waits for the spawn delay and creates the zone
 * with its passive abilities. The world can change during the wait, so the task keeps ids and
 * looks entities up again afterwards.
 */
#include "battle/effects/spawning/ProcessZoneEffectSystem.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/abilities/areas/ZoneFactory.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "battle/frame/tables/ZonesConfig.h"
#include "battle/units/FixedDelay.h"
#include "battle/units/summons/SummonSpawnPositionGenerator.h"
#include "data/prefabs/VfxFactory.h"
#include "services/analytics/StatisticsService.h"

namespace battle {
namespace {

constexpr float PreviewLifetime = 5;

} // namespace

ProcessZoneEffectSystem::ProcessZoneEffectSystem(GameContext& game, IZoneFactory& zones, ZonesConfig& config,
                                                 IAbilityFactory& abilities, SummonSpawnPositionGenerator& positions,
                                                 SummonContainer& summons, data::VfxFactory& vfx)
    : EffectSystem(game, GameMatcher::AllOf(GameMatcher::ZoneEffect, GameMatcher::EffectIntValue)),
      _game(game),
      _zones(zones),
      _config(config),
      _abilities(abilities),
      _positions(positions),
      _summons(summons),
      _vfx(vfx) {}

void ProcessZoneEffectSystem::Process(const GameEntity& effect) {
    // Without a living producer the spot is not even sought, since both the preview's scale and
    // the zone itself are asked for by producer id.
    const std::optional<Vector3> spot =
        EffectEntityExtensions::AbilityProducer(effect) ? FindSpot(effect) : std::nullopt;
    if (!spot)
        return;

    Order order{.ZoneId = effect.EffectIntValue(), .AbilityProducerId = effect.AbilityProducerId(), .Spot = *spot};
    if (effect.HasSummonSetup())
        order.SummonType = effect.SummonSetup().SummonType;

    const ZoneData& row = _config[order.ZoneId];
    // The preview is optional. It takes the scale of the zone's view, so that it shows the size of
    // what is coming.
    if (!row.PreView.empty())
        _vfx.SpawnVfxAt(row.PreView, order.Spot, nullptr, PreviewLifetime)
            .SetLocalScale(_zones.GetZoneViewScale(order.ZoneId, order.AbilityProducerId));
    Launch(LayAfterDelay(order, row.SpawnDelay));
}

// Finds no spot when the target is gone, even if the effect carries a position. A castle target
// with a summon setup gets a random point with room for the zone's radius; other targets use the
// effect's own target position.
std::optional<Vector3> ProcessZoneEffectSystem::FindSpot(const GameEntity& effect) const {
    const GameEntity* target = EffectEntityExtensions::Target(effect);
    if (!target)
        return std::nullopt;

    // A zone aimed at the castle is meant for the field in front of it.
    if (target->IsCastle() && effect.HasSummonSetup()) {
        const SummonSetup& setup = effect.SummonSetup();
        const float radius = _zones.GetZoneHitRadius(effect.EffectIntValue(), effect.AbilityProducerId());
        const std::vector<Vector3> points =
            _positions.GenerateRandomPointPositions(setup.SummonType, radius, 1, setup.SpawnOnUsedPositions);
        // No free point means that no zone is laid at all.
        return points.empty() ? std::nullopt : std::optional(points.front());
    }
    return effect.HasTargetPosition() ? std::optional(effect.TargetPosition()) : std::nullopt;
}

Task<> ProcessZoneEffectSystem::LayAfterDelay(Order order, float delay) {
    // A skill's producer is removed once nothing names it, so this stands in for the zone until then.
    const int standInId = CreateGameEntity::Empty().AddAbilityProducerId(order.AbilityProducerId).Id();
    co_await FixedDelay(delay, _cancellation.Token());
    // Looked up by id after the wait, because the entity may have been removed in the meantime.
    if (GameEntity* standIn = _game.GetEntityWithId(standInId))
        standIn->Destroy();
    // A zone takes its level from its producer, so it cannot appear once that unit has fallen.
    if (!_game.GetEntityWithId(order.AbilityProducerId))
        co_return;

    const GameEntity& zone = CreateZone(order);
    // The ground is recorded as used just for effects that came with a known summon type; other
    // zones leave it open to later summons.
    if (order.SummonType && *order.SummonType != SummonUnitType::Unknown)
        _summons.AddSummonPosition(zone.Id(), *order.SummonType, order.Spot, zone.HitRadius());
    // The passives are created with the zone as their producer, at the place where it is shown.
    for (const AbilityStatsPtr& passive : _zones.GetZonePassiveAbilities(order.ZoneId, zone))
        _abilities.CreateAbility(passive, zone.Id(), zone.ViewWorldPosition());
}

// Reports which zone, producer and summon type failed, then throws the same exception on, so the
// caller never receives a missing zone.
GameEntity& ProcessZoneEffectSystem::CreateZone(const Order& order) {
    try {
        return _zones.CreateZone(order.ZoneId, order.AbilityProducerId, order.Spot);
    } catch (const std::exception& error) {
        services::StatisticsService::ReportError(
            fmt::format("CreateZone - zoneId: {0}, abilityProducerId: {1}, summonSetup: {2}", order.ZoneId,
                        order.AbilityProducerId, order.SummonType ? EnumName(*order.SummonType) : ""),
            error);
        throw;
    }
}

} // namespace battle
