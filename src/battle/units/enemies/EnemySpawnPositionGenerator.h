#pragma once

#include "battle/frame/tables/MonsterTypes.h"
#include "framework/Prelude.h"

namespace battle {

class EnemySpawnArea;
class IStaticDataService;
class MonstersConfig;

/// Spreads the monsters of a wave over the slots of a row across the spawn area.
class EnemySpawnPositionGenerator {
public:
    INJECT(EnemySpawnPositionGenerator(IStaticDataService& staticData, MonstersConfig& monsters))
        : _staticData(staticData), _monsters(monsters) {}

    /// Names the battlefield's spawn area, once it is loaded.
    void Construct(EnemySpawnArea& area);

    /// Every slot of the monster's row in a fresh random order, to be taken from the back.
    std::vector<int> GenerateSpawnPositions(int monsterId) const;
    /// Uses up one of the slots, unless the monster comes down the middle.
    Vector3 GenerateEnemyPos(std::vector<int>& spawnPositions, const EnemySpawnPositionData& placement,
                             float spawnOffset) const;

private:
    int EnemyCountInRow(const EnemySpawnPositionData& placement) const;
    float GetStep(const EnemySpawnPositionData& placement) const;
    float GetHorizontalOffset(int position, const EnemySpawnPositionData& placement) const;

    IStaticDataService& _staticData;
    MonstersConfig& _monsters;
    Ref<EnemySpawnArea> _area;
};

} // namespace battle
