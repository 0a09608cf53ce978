#pragma once

#include "battle/session/BattleResult.h"
#include "data/rewards/RewardData.h"

#include <set>

namespace framework {
class ITimeService;
}

namespace services {
class ISaveLoadService;
}

namespace battle {

/// The record of the battle being played, or of the last one.
class BattleLifetimeAnalyzer {
public:
    INJECT(BattleLifetimeAnalyzer(services::ISaveLoadService& saves, ITimeService& time))
        : _saves(saves), _time(time) {}

    void RegisterBattleStart(int level, std::optional<int> debugLevel = std::nullopt);

    int CurrentBattleLevel() const { return _currentBattleLevel; }
    bool IsDebugLevel() const { return _debugLevel.has_value(); }
    /// -1 outside a test level.
    int DebugLevel() const { return _debugLevel.value_or(-1); }
    /// Whether the level was won before.
    bool IsReplay() const;

    /// In whole seconds.
    int GetBattleDuration() const;
    int GetNewStarsCount() const;
    int GetClaimedChestsCount() const;

    const data::RewardList& RewardsForKill() const { return _rewardsForKill; }
    int GoldForKills() const;
    void AddRewardForMonsterKill(const data::RewardData& reward);
    /// Kills by monster id.
    const OrderedMap<int, int>& DefeatedEnemies() const { return _defeatedEnemies; }
    void AddDefeatedEnemy(int enemyId, int count) { _defeatedEnemies[enemyId] += count; }

    /// Whether the player has met this kind of enemy already.
    bool IsEnemyUnlocked(int enemyId) const;
    void UnlockEnemy(int enemyId) { _unlockedEnemies.insert(enemyId); }

    // Written when a battle ends. The result is kept until the next one does.
    battle::BattleResult BattleResult = battle::BattleResult::Win;
    int CastleMaxHp = 1;
    int CastleCurrentHp = 0;

private:
    services::ISaveLoadService& _saves;
    ITimeService& _time;
    int _currentBattleLevel = 0;
    std::optional<int> _debugLevel;
    DateTime _startTime;
    data::RewardList _rewardsForKill;
    OrderedMap<int, int> _defeatedEnemies;
    std::set<int> _unlockedEnemies;
};

} // namespace battle
