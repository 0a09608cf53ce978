/*
 * Walks a level's wave patterns and their monsters in the config tables to tell whether it has a
 * boss, what it spawns and how much gold its monsters drop. Each lookup by id carries the table
 * row that named the id, so a broken reference can be traced to its source.
 */
#include "services/analytics/LevelAnalyzer.h"

#include "battle/frame/tables/LevelsConfig.h"
#include "battle/frame/tables/MonstersConfig.h"

namespace services {
namespace {

data::NameSource LevelRow(int levelId) {
    return {"Levels", "level", std::to_string(levelId), "WavePatternIds"};
}

data::NameSource WaveRow(int patternId) {
    return {"WavePatterns", "wave", std::to_string(patternId), "MonsterIds"};
}

} // namespace

BattleLevelType LevelAnalyzer::GetBattleLevelType(int levelId) const {
    for (const int patternId : _levelsConfig[levelId].WavePatternIds) {
        for (const int monsterId : _wavePatternConfig.Named(patternId, LevelRow(levelId)).MonsterIds)
            if (_monstersConfig.Named(monsterId, WaveRow(patternId)).MonsterType == battle::MonsterType::Boss)
                return BattleLevelType::Boss;
    }
    return BattleLevelType::Normal;
}

OrderedMap<int, int> LevelAnalyzer::GetEnemiesCount(int levelId) const {
    OrderedMap<int, int> counts;
    for (const int patternId : _levelsConfig[levelId].WavePatternIds) {
        for (const int monsterId : _wavePatternConfig.Named(patternId, LevelRow(levelId)).MonsterIds) {
            // Whoever reads the counts looks the monsters up, so a miss is told here, with the wave that named it.
            _monstersConfig.Named(monsterId, WaveRow(patternId));
            // A pattern used by two waves counts twice: if it holds monsters 5, 5 and 7, the
            // result is four of 5 and two of 7.
            ++counts[monsterId];
        }
    }
    return counts;
}

int LevelAnalyzer::GetTotalDeathGold(int levelId) const {
    const battle::LevelData& level = _levelsConfig[levelId];
    int64_t sum = 0;
    // MonsterLevels sets the number of waves and is paired with WavePatternIds by index; at()
    // throws if there are fewer patterns than levels.
    for (size_t wave = 0; wave < level.MonsterLevels.size(); ++wave) {
        const int patternId = level.WavePatternIds.at(wave);
        for (const int monsterId : _wavePatternConfig.Named(patternId, LevelRow(levelId)).MonsterIds) {
            const battle::MonsterData& monster = _monstersConfig.Named(monsterId, WaveRow(patternId));
            // Fractions are dropped per monster, before adding: three monsters worth 2.7 give 6,
            // not 8.
            sum += math::TruncateToInt(monster.DeathGold.GetByLevel(level.MonsterLevels[wave]));
        }
    }
    return math::SaturateToInt(sum);
}

} // namespace services
