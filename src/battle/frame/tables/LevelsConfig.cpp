/*
 * Parses the campaign's levels and the monster lists of their waves, and reports through Fail a
 * level whose columns don't fit together.
 */
#include "battle/frame/tables/LevelsConfig.h"

#include "data/rewards/RewardFactory.h"
#include "data/text/TagUtils.h"

namespace battle {

LevelData LevelsConfig::ParseData(const data::ConfigRow& row) const {
    // A blank health scale becomes 1, the same as the struct's default, and is not read as a
    // number.
    LevelData level{.Level = row.Int(0),
                    .WaveCooldown = row.Float(1),
                    .WavePatternIds = row.Ints(2),
                    .MonsterLevels = row.Ints(3),
                    .StarRewards1 = data::RewardFactory::CreateRewardList(row[4]),
                    .StarRewards2 = data::RewardFactory::CreateRewardList(row[5]),
                    .StarRewards3 = data::RewardFactory::CreateRewardList(row[6]),
                    .HealthScale = row.IsBlank(7) ? 1 : row.Float(7),
                    .BgPattern = row[8]};

    row.ForgetColumn();
    // The two lists are paired by position, so three wave patterns need three monster levels; 3
    // against 2 fails here.
    if (level.WavePatternIds.size() != level.MonsterLevels.size())
        Fail("{0} LevelsConfig, Level '{1}' - WavePatternIds is not match MonsterLevels", data::TagUtils::GD,
             level.Level);
    // One empty reward list out of the three is enough to fail the level.
    if (level.StarRewards1.empty() || level.StarRewards2.empty() || level.StarRewards3.empty())
        Fail("{0} LevelsConfig, Level '{1}' - StarRewards is empty", data::TagUtils::GD, level.Level);
    return level;
}

WavePatternData WavePatternsConfig::ParseData(const data::ConfigRow& row) const {
    return {.Id = row.Int(0), .MonsterIds = row.Ints(1)};
}

} // namespace battle
