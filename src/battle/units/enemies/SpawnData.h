#pragma once

#include <vector>

namespace battle {

/// The waves of the running level, and how many of them have started.
struct LevelSpawnData {
    int CurrentWaveIndex = 0;
    int WavesCount = 0;
    std::vector<int> WavePatternIds;
    std::vector<int> MonsterLevels;
    int GameLevel = 0;
};

/// The monsters of one running wave, and how many of them have spawned.
struct WaveSpawnData {
    int WavePatternId = 0;
    int CurrentMonsterIndex = 0;
    int MonsterLevel = 0;
    std::vector<int> MonsterIds;
};

} // namespace battle
