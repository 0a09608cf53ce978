#include "services/analytics/LevelAnalyzer.h"

#include "battle/frame/tables/LevelsConfig.h"
#include "battle/frame/tables/MonstersConfig.h"

namespace services {

BattleLevelType LevelAnalyzer::GetBattleLevelType(int levelId) const {
    for (const auto& [monsterId, count] : GetEnemiesCount(levelId)) {
        if (_monstersConfig[monsterId].MonsterType == battle::MonsterType::Boss)
            return BattleLevelType::Boss;
    }
    return BattleLevelType::Normal;
}

OrderedMap<int, int> LevelAnalyzer::GetEnemiesCount(int levelId) const {
    OrderedMap<int, int> counts;
    for (const int patternId : _levelsConfig[levelId].WavePatternIds) {
        for (const int monsterId : _wavePatternConfig[patternId].MonsterIds)
            ++counts[monsterId];
    }
    return counts;
}

int LevelAnalyzer::GetTotalDeathGold(int levelId) const {
    const battle::LevelData& level = _levelsConfig[levelId];
    int64_t sum = 0;
    for (size_t wave = 0; wave < level.MonsterLevels.size(); ++wave) {
        for (const int monsterId : _wavePatternConfig[level.WavePatternIds.at(wave)].MonsterIds)
            sum += math::TruncateToInt(_monstersConfig[monsterId].DeathGold.GetByLevel(level.MonsterLevels[wave]));
    }
    return math::SaturateToInt(sum);
}

} // namespace services
