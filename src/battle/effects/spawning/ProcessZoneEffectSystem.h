/*
 * Declares the system behind zone effects. The spot is chosen when the effect is processed, while
 * the zone itself appears later from a task that tear-down cancels.
 */
#pragma once

#include "battle/effects/EffectSystem.h"
#include "battle/units/summons/SummonTypes.h"

namespace data {
class VfxFactory;
}

namespace battle {

class IAbilityFactory;
class IZoneFactory;
class SummonContainer;
class SummonSpawnPositionGenerator;
class ZonesConfig;

/// Lays a zone where the armament hit, after the zone's spawn delay.
class ProcessZoneEffectSystem final : public EffectSystem, public ITearDownSystem, public Owner {
public:
    INJECT(ProcessZoneEffectSystem(GameContext& game, IZoneFactory& zones, ZonesConfig& config,
                                   IAbilityFactory& abilities, SummonSpawnPositionGenerator& positions,
                                   SummonContainer& summons, data::VfxFactory& vfx));

    // Cancels the token that the delayed tasks wait on.
    void TearDown() override { _cancellation.Cancel(); }

private:
    // A copy of what the delayed task needs from the effect, so that it holds no reference to the
    // effect across the wait.
    struct Order {
        int ZoneId = 0;
        int AbilityProducerId = 0;
        Vector3 Spot;
        // Empty when the effect has no summon setup; the zone's ground is then not recorded.
        std::optional<SummonUnitType> SummonType;
    };

    void Process(const GameEntity& effect) override;
    // Empty when there is no target, no free point or no target position.
    std::optional<Vector3> FindSpot(const GameEntity& effect) const;
    Task<> LayAfterDelay(Order order, float delay);
    GameEntity& CreateZone(const Order& order);

    GameContext& _game;
    IZoneFactory& _zones;
    ZonesConfig& _config;
    IAbilityFactory& _abilities;
    SummonSpawnPositionGenerator& _positions;
    SummonContainer& _summons;
    data::VfxFactory& _vfx;
    CancellationSource _cancellation;
};

} // namespace battle
