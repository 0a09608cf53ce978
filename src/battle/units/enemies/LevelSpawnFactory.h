#pragma once

#include "framework/Prelude.h"

namespace battle {

class GameEntity;
class WavePatternsConfig;
struct LevelData;

/// Makes the entities that populate a battle. Both kinds start ready to act.
class ILevelSpawnFactory {
public:
    virtual ~ILevelSpawnFactory() = default;

    /// The spawner that starts the level's waves.
    virtual GameEntity& CreateLevel(const LevelData& levelData) = 0;
    /// A wave of the level `gameLevel`, still without its `SpawnPositions`.
    virtual GameEntity& CreateWave(int gameLevel, int monsterLevel, int waveId) = 0;
};

class LevelSpawnFactory final : public ILevelSpawnFactory {
public:
    /// Seconds between two monsters of a wave.
    static constexpr float MonsterInterval = 0.2f;

    INJECT(LevelSpawnFactory(WavePatternsConfig& patterns)) : _patterns(patterns) {}

    GameEntity& CreateLevel(const LevelData& levelData) override;
    GameEntity& CreateWave(int gameLevel, int monsterLevel, int waveId) override;

private:
    WavePatternsConfig& _patterns;
};

} // namespace battle
