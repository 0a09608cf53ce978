#pragma once

#include "services/progress/sections/BaseSaveData.h"

namespace services {

struct DefeatedEnemyData {
    int DefeatsCount = 0;
    /// How many of the bestiary's rewards for this enemy were claimed.
    int InfoClaimCount = 0;

    FIELDS(DefeatsCount, InfoClaimCount)
};

/// How far the campaign has come: the level, the stars and star chests of each level, and the enemies defeated.
class BattlesSaveData : public BaseSaveData {
public:
    static constexpr int MaxStarsCount = 3;

    bool IsFirstBattle() const { return BattleLevel == 1; }
    void StartNewBattle();
    void FinishBattle() { IsBattleStarted = false; }
    /// Opens the next level, if the one won was the newest.
    void UpdateBattleLevel(int wonLevel);

    void ProcessAchieveStarsAfterWin(int level, int stars);
    int GetAchievedStarsCount(int level) const;
    /// `claimedCount` is the level's total, which never goes down.
    void ProcessStarChestClaim(int level, int claimedCount);
    int GetClaimedStarChestCount(int level) const;
    /// Whether a star of the level still has its chest waiting.
    bool CanClaimStartAtLevel(int level) const;
    int LastFullChestClaimedLevel() const { return _lastFullChestClaimedLevel; }

    /// When an advert was last watched to draw battle cards again; the zero date if never.
    DateTime LastBattleAd() const { return _lastBattleAd.value_or(DateTime()); }
    void SetLastBattleAd(DateTime time) { _lastBattleAd = time; }

    const OrderedMap<int, DefeatedEnemyData>& DefeatedEnemies() const { return _defeatedEnemies; }
    void AddDefeatedEnemy(int enemyId, int defeats);
    /// The enemy must have been defeated.
    void ClaimDefeatedEnemyInfo(int enemyId);

    void WriteDerived(Json& json) const;
    /// Raises the gold of the fast raid and the counts of defeats and claims to at least none.
    void RepairRanges();

    bool BattleSpeedUp = false;
    /// The next level to play.
    int BattleLevel = 1;
    int StartedLevelsCount = 0;
    /// Still set at the next start when the game was closed during a battle.
    bool IsBattleStarted = false;
    int MaxEverDeathGold = 0;
    /// What closing the result of the last battle tells the tutorials. It is kept until that result is closed, so
    /// that a start after the game was closed on the result tells them instead. The entry of a tutorial that the
    /// closing started stays, as the id of the step to bring it back from, until that tutorial ends.
    std::vector<std::string> ResultTriggers;

private:
    // Every level up to a "last full" one counts 3, and its map holds only the levels above.
    int _lastFullStarsLevel = 0;
    OrderedMap<int, int> _uncompletedStarsCountOnLevels;
    int _lastFullChestClaimedLevel = 0;
    OrderedMap<int, int> _uncompletedChestClaimOnLevels;
    std::optional<DateTime> _lastBattleAd;
    OrderedMap<int, DefeatedEnemyData> _defeatedEnemies;

    FIELDS(BattleSpeedUp, BattleLevel, StartedLevelsCount, IsBattleStarted, MaxEverDeathGold, ResultTriggers,
           _lastFullStarsLevel, _uncompletedStarsCountOnLevels, _lastFullChestClaimedLevel,
           _uncompletedChestClaimOnLevels, _lastBattleAd, _defeatedEnemies)
};

} // namespace services
