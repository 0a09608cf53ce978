/*
 * Asks an ability's crit setup and the entities of the game context whether a hit is critical, and
 * keeps no state besides that context.
 */
#pragma once

#include "framework/Prelude.h"

namespace battle {

class GameContext;
class GameEntity;

/// Decides which hits are critical.
class CritService {
public:
    INJECT(CritService(GameContext& game)) : _game(game) {}

    bool CritProbabilityOccurs(const GameEntity& ability, std::optional<int> abilityProducerId,
                               std::optional<int> targetId) const;

private:
    GameContext& _game;
};

} // namespace battle
