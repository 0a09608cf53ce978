/*
 * Builds two kinds of spawner entity from config data: one that holds a level's wave list and one
 * that holds a single wave's monsters. Both leave their progress index at 0 and have the cooldown
 * marked as up, so the first wave or monster need not wait out an interval.
 */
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

GameEntity& LevelSpawnFactory::CreateWave(int gameLevel, int monsterLevel, int waveId) {
    // Tells the lookup which table cell the wave id came from; for level 7 that is "Levels",
    // "level", "7", "WavePatternIds".
    const data::NameSource level{"Levels", "level", std::to_string(gameLevel), "WavePatternIds"};
    const WaveSpawnData wave{
        .WavePatternId = waveId, .MonsterLevel = monsterLevel, .MonsterIds = _patterns.Named(waveId, level).MonsterIds};
    return CreateGameEntity::Empty()
        .AddWaveSpawnData(wave)
        .AddCooldown(MonsterInterval)
        .SetCooldownUp()
        .SetWaveSpawner();
}

} // namespace battle
