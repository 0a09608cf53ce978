#pragma once

#include "battle/frame/stats/UnitStats.h"

namespace battle {

class GameEntity;

/// Builds enemies. Their views are bound in the next step, and their attacks are made when they reach a target.
class IEnemyFactory {
public:
    virtual ~IEnemyFactory() = default;

    virtual GameEntity& CreateEnemy(Vector3 position, const EnemyStats& enemyStats) = 0;
};

class EnemyFactory final : public IEnemyFactory {
public:
    static constexpr const char* UnitsFolder = "Units/Enemies/";

    GameEntity& CreateEnemy(Vector3 position, const EnemyStats& enemyStats) override;
};

} // namespace battle
