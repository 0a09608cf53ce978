#pragma once

#include "data/config/BaseConfig.h"
#include "data/rewards/RewardData.h"

namespace battle {

struct LevelData {
    int Level = 0;
    /// Seconds from the start of one wave to the start of the next.
    float WaveCooldown = 0;
    std::vector<int> WavePatternIds;
    /// One for each wave.
    std::vector<int> MonsterLevels;
    data::RewardList StarRewards1;
    data::RewardList StarRewards2;
    data::RewardList StarRewards3;
    float HealthScale = 1;
    std::string BgPattern;

    int WavesCount() const { return static_cast<int>(WavePatternIds.size()); }
};

/// The battles of the campaign.
class LevelsConfig final : public data::BaseConfig<int, LevelData, &LevelData::Level> {
public:
    std::string ConfigName() const override { return "Levels"; }

private:
    LevelData ParseData(const data::ConfigRow& row) const override;
};

struct WavePatternData {
    int Id = 0;
    /// In spawn order.
    std::vector<int> MonsterIds;
};

/// The monsters of each wave.
class WavePatternsConfig final : public data::BaseConfig<int, WavePatternData> {
public:
    std::string ConfigName() const override { return "WavePatterns"; }

private:
    WavePatternData ParseData(const data::ConfigRow& row) const override;
};

} // namespace battle
