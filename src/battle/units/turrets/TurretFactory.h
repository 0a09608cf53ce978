#pragma once

#include "battle/frame/stats/Stats.h"
#include "framework/Prelude.h"
#include "meta/collection/units/UnitRarity.h"

namespace data {
class VfxFactory;
}

namespace battle {

class EntityBehaviour;
class GameContext;
class GameEntity;
class IStatsFactory;
class ScaleDataService;

/// A turret that an effect builds on the field for a limited time.
struct TurretOrder {
    int TurretId = 0;
    int Level = 1;
    meta::UnitRarity Rarity = meta::UnitRarity::Common;
    /// How the abilities that its hits set off grow with rarity.
    StatsUnit StatsType = StatsUnit::Default;
    Vector3 Position;
    /// The unit whose stats lengthen its life.
    int StatProducerId = 0;
    /// The turret waits that many seconds under that effect, but only when both are given.
    std::optional<float> SpawnDelay;
    std::string SpawnFx;
};

/// Builds turrets; the caller gives them their attack.
class ITurretFactory {
public:
    virtual ~ITurretFactory() = default;

    /// A turret on the view that stands in a tower slot.
    virtual GameEntity& CreateTurret(EntityBehaviour& view, int turretId, int level, meta::UnitRarity rarity) = 0;
    /// Cancelling the wait creates nothing.
    virtual Task<GameEntity*> CreateTurret(CancellationToken token, TurretOrder order) = 0;
};

class TurretFactory final : public ITurretFactory {
public:
    static constexpr const char* TurretsFolder = "Turrets/";

    INJECT(TurretFactory(IStatsFactory& stats, ScaleDataService& scales, GameContext& game, data::VfxFactory& vfx))
        : _stats(stats), _scales(scales), _game(game), _vfx(vfx) {}

    GameEntity& CreateTurret(EntityBehaviour& view, int turretId, int level, meta::UnitRarity rarity) override;
    Task<GameEntity*> CreateTurret(CancellationToken token, TurretOrder order) override;

private:
    GameEntity& CreateEntity(const TurretOrder& order) const;

    IStatsFactory& _stats;
    ScaleDataService& _scales;
    GameContext& _game;
    data::VfxFactory& _vfx;
};

} // namespace battle
