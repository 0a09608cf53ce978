/*
 * Gathers what happens in one battle and answers questions about it. RegisterBattleStart must come
 * first, since it resets the level, clock, kills and castle health that later calls add to or
 * read. Replay, chest and enemy queries also consult the saved progress.
 */
#include "battle/session/BattleLifetimeAnalyzer.h"

#include "data/rewards/RewardUtils.h"
#include "framework/time/ITimeService.h"
#include "services/progress/PlayerProgress.h"

#include <cmath>

namespace battle {

void BattleLifetimeAnalyzer::RegisterBattleStart(int level, std::optional<int> debugLevel) {
    _currentBattleLevel = level;
    _debugLevel = debugLevel;
    _startTime = _time.UtcNow();
    _rewardsForKill.clear();
    // `_unlockedEnemies` is left alone, so an enemy unlocked in one battle stays unlocked in the
    // next.
    _defeatedEnemies.clear();
    // A maximum of one keeps the star ratio at 0 / 1, a valid number, until the real health is
    // written.
    CastleMaxHp = 1;
    CastleCurrentHp = 0;
}

bool BattleLifetimeAnalyzer::IsReplay() const {
    // With a saved level of 5, level 4 is a replay and level 5 is not.
    return _currentBattleLevel < _saves.Progress().Battles.BattleLevel;
}

int BattleLifetimeAnalyzer::GetBattleDuration() const {
    return math::TruncateToInt((_time.UtcNow() - _startTime).TotalSeconds());
}

int BattleLifetimeAnalyzer::GetNewStarsCount() const {
    // Divided as floats, since whole numbers would drop the fraction: 500 of 1000 gives 0.5 and
    // two stars, 499 gives one, 0 none.
    const float health = static_cast<float>(CastleCurrentHp) / static_cast<float>(CastleMaxHp);
    if (std::isnan(health))
        Fail("Can't count the stars of a castle without health");
    if (health >= 1)
        return 3;
    if (health >= 0.5f)
        return 2;
    return health > 0 ? 1 : 0;
}

int BattleLifetimeAnalyzer::GetClaimedChestsCount() const {
    return _saves.Progress().Battles.GetClaimedStarChestCount(_currentBattleLevel);
}

int BattleLifetimeAnalyzer::GoldForKills() const {
    // Serves only as a pattern to compare signatures with; its quantity of 0 is never returned.
    const data::RewardData gold{0, data::ResourceReward{data::ResourceType::Gold}};
    for (const data::RewardData& reward : _rewardsForKill)
        if (reward.IsSameSignature(gold))
            return reward.Quantity;
    return 0;
}

void BattleLifetimeAnalyzer::AddRewardForMonsterKill(const data::RewardData& reward) {
    data::RewardUtils::MergeRewards(_rewardsForKill, reward);
}

bool BattleLifetimeAnalyzer::IsEnemyUnlocked(int enemyId) const {
    return _saves.Progress().Battles.DefeatedEnemies().GetOr(enemyId).DefeatsCount > 0 ||
           _defeatedEnemies.GetOr(enemyId) > 0 || _unlockedEnemies.contains(enemyId);
}

} // namespace battle
