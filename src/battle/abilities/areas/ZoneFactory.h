#pragma once

#include "battle/frame/stats/AbilityStats.h"

namespace battle {

class GameContext;
class GameEntity;
class IStatsFactory;
class ScaleDataService;
class ZonesConfig;

/// Makes zones: circles on the ground that cast their abilities at whoever steps in.
class IZoneFactory {
public:
    virtual ~IZoneFactory() = default;

    /// The producer must still exist, since the zone takes over its level and rarity.
    virtual GameEntity& CreateZone(int zone, int abilityProducer, Vector3 position) = 0;
    /// The abilities that the zone itself owns; none is null.
    virtual std::vector<AbilityStatsPtr> GetZonePassiveAbilities(int zoneId, const GameEntity& zoneEntity) const = 0;
    virtual Vector3 GetZoneViewScale(int zoneId, int abilityProducer) const = 0;
    virtual float GetZoneHitRadius(int zoneId, int abilityProducer) const = 0;
};

class ZoneFactory final : public IZoneFactory {
public:
    /// Of the views of zones.
    static constexpr const char* ZonesFolder = "Units/Zones/";

    INJECT(ZoneFactory(ZonesConfig& zones, IStatsFactory& stats, ScaleDataService& scales, GameContext& game))
        : _zones(zones), _stats(stats), _scales(scales), _game(game) {}

    GameEntity& CreateZone(int zone, int abilityProducer, Vector3 position) override;
    std::vector<AbilityStatsPtr> GetZonePassiveAbilities(int zoneId, const GameEntity& zoneEntity) const override;
    Vector3 GetZoneViewScale(int zoneId, int abilityProducer) const override;
    float GetZoneHitRadius(int zoneId, int abilityProducer) const override;

private:
    ZonesConfig& _zones;
    IStatsFactory& _stats;
    ScaleDataService& _scales;
    GameContext& _game;
};

} // namespace battle
