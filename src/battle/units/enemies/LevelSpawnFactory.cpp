#include "battle/units/enemies/LevelSpawnFactory.h"

#include "battle/frame/tables/LevelsConfig.h"
#include "battle/model/GameContext.h"
#include "battle/units/enemies/SpawnData.h"

namespace battle {

GameEntity& LevelSpawnFactory::CreateLevel(const LevelData& levelData) {
    return CreateGameEntity::Empty()
        .AddLevelSpawnData(LevelSpawnData{.WavesCount = levelData.WavesCount(),
                                          .WavePatternIds = levelData.WavePatternIds,
                                          .MonsterLevels = levelData.MonsterLevels,
                                          .GameLevel = levelData.Level})
        .AddCooldown(levelData.WaveCooldown)
        .SetCooldownUp()
        .SetLevelSpawner();
}

GameEntity& LevelSpawnFactory::CreateWave(int monsterLevel, int waveId) {
    const WaveSpawnData wave{.MonsterLevel = monsterLevel, .MonsterIds = _patterns[waveId].MonsterIds};
    return CreateGameEntity::Empty()
        .AddWaveSpawnData(wave)
        .AddCooldown(MonsterInterval)
        .SetCooldownUp()
        .SetWaveSpawner();
}

} // namespace battle
