#pragma once

#include "framework/Prelude.h"

namespace battle {

class GameContext;
class GameEntity;
class IAbilityFactory;
class IStatsFactory;

/// What a zone does to a unit that enters or leaves it. A unit that no longer exists is passed over.
class ZoneApplier {
public:
    INJECT(ZoneApplier(GameContext& game, IAbilityFactory& abilities, IStatsFactory& stats))
        : _game(game), _abilities(abilities), _stats(stats) {}

    /// Aims a fresh set of the zone's abilities at the unit.
    void ApplyZoneAbilities(const GameEntity& zone, int targetId);
    /// Ends the statuses that the zone gave the unit, if it is a zone that takes them back.
    void UnapplyZoneAbilities(const GameEntity& zone, int targetId);

private:
    GameContext& _game;
    IAbilityFactory& _abilities;
    IStatsFactory& _stats;
};

} // namespace battle
