#pragma once

#include "framework/Prelude.h"

namespace battle {
class LevelsConfig;
class MonstersConfig;
class WavePatternsConfig;
} // namespace battle

namespace services {

enum class BattleLevelType { Normal = 0, Boss = 1 };
DESCRIBE_ENUM(BattleLevelType, Normal, Boss)

/// Answers questions about a battle level from the tables alone.
class LevelAnalyzer {
public:
    INJECT(LevelAnalyzer(battle::LevelsConfig& levelsConfig, battle::WavePatternsConfig& wavePatternConfig,
                         battle::MonstersConfig& monstersConfig))
        : _levelsConfig(levelsConfig), _wavePatternConfig(wavePatternConfig), _monstersConfig(monstersConfig) {}

    BattleLevelType GetBattleLevelType(int levelId) const;
    /// How many of each monster the level spawns, by monster id.
    OrderedMap<int, int> GetEnemiesCount(int levelId) const;
    int GetTotalDeathGold(int levelId) const;

private:
    battle::LevelsConfig& _levelsConfig;
    battle::WavePatternsConfig& _wavePatternConfig;
    battle::MonstersConfig& _monstersConfig;
};

} // namespace services
