#pragma once

#include "framework/Prelude.h"

namespace battle {

class GameEntity;

enum class GameArea { Unknown = 0, ChampionAttackArea = 1, VisibleArea = 2, AllyAttackArea = 3, NearCastleArea = 4 };
DESCRIBE_ENUM(GameArea, Unknown, ChampionAttackArea, VisibleArea, AllyAttackArea, NearCastleArea)

namespace AreaEnemyExtensions {

/// Null when the area holds no enemy. `AllyAttackArea` is not served.
GameEntity* GetRandomEnemyInArea(GameArea area);

inline GameEntity* GetRandomNotZombieEnemyInArea(GameArea area) {
    return GetRandomEnemyInArea(area);
}

} // namespace AreaEnemyExtensions
} // namespace battle
