/*
 * Keeps the campaign's progress in compact form: the stars and claimed chests of a level sit in a
 * map until it and the levels below are full, and then one number stands for them all. Both pairs
 * of number and map are changed through `StoreAndFold`, and the getters ask the number first and
 * the map second.
 */
#include "services/progress/sections/BattlesSaveData.h"

#include "services/progress/SavedRange.h"

namespace services {
namespace {

constexpr int MaxDefeatsCount = 1'000'000'000;

/// Stores a level's count, then folds the unbroken run of full levels into `lastFullLevel`.
void StoreAndFold(int level, int count, OrderedMap<int, int>& counts, int& lastFullLevel) {
    // A folded level is full already, so a later, smaller count can't lower it.
    if (level <= lastFullLevel)
        return;
    counts.Set(level, count);
    // With levels 1 and 2 folded and level 4 full in the map, storing 3 for level 3 moves the
    // number to 4 and erases both entries. The check against the greatest int keeps `lastFullLevel
    // + 1` from overflowing.
    while (lastFullLevel < std::numeric_limits<int>::max() &&
           counts.GetOr(lastFullLevel + 1) == BattlesSaveData::MaxStarsCount)
        counts.erase(++lastFullLevel);
}

} // namespace

void BattlesSaveData::StartNewBattle() {
    IsBattleStarted = true;
    StartedLevelsCount = Sum(StartedLevelsCount, 1);
}

void BattlesSaveData::UpdateBattleLevel(int wonLevel) {
    if (wonLevel == BattleLevel)
        BattleLevel = Sum(wonLevel, 1);
}

void BattlesSaveData::ProcessAchieveStarsAfterWin(int level, int stars) {
    StoreAndFold(level, stars, _uncompletedStarsCountOnLevels, _lastFullStarsLevel);
}

int BattlesSaveData::GetAchievedStarsCount(int level) const {
    return level <= _lastFullStarsLevel ? MaxStarsCount : _uncompletedStarsCountOnLevels.GetOr(level);
}

void BattlesSaveData::ProcessStarChestClaim(int level, int claimedCount) {
    // The larger total is chosen here, because `StoreAndFold` would let a smaller one replace it.
    StoreAndFold(level, std::max(claimedCount, GetClaimedStarChestCount(level)), _uncompletedChestClaimOnLevels,
                 _lastFullChestClaimedLevel);
}

int BattlesSaveData::GetClaimedStarChestCount(int level) const {
    return level <= _lastFullChestClaimedLevel ? MaxStarsCount : _uncompletedChestClaimOnLevels.GetOr(level);
}

bool BattlesSaveData::CanClaimStartAtLevel(int level) const {
    const int stars = GetAchievedStarsCount(level);
    return stars > 0 && GetClaimedStarChestCount(level) < stars;
}

void BattlesSaveData::AddDefeatedEnemy(int enemyId, int defeats) {
    int& count = _defeatedEnemies[enemyId].DefeatsCount;
    // `Sum` saturates before the cap applies, so a huge addition ends at the cap and can't wrap to
    // a negative count.
    count = std::min(Sum(count, defeats), MaxDefeatsCount);
}

void BattlesSaveData::ClaimDefeatedEnemyInfo(int enemyId) {
    int& count = _defeatedEnemies.at(enemyId).InfoClaimCount;
    count = Sum(count, 1);
}

void BattlesSaveData::WriteDerived(Json& json) const {
    WriteKey(json, "MaxStarsCount", MaxStarsCount);
    WriteKey(json, "LastFullChestClaimedLevel", LastFullChestClaimedLevel());
    WriteKey(json, "LastBattleAd", LastBattleAd());
}

void BattlesSaveData::RepairRanges() {
    SavedRange::AtLeast(MaxEverDeathGold, 0, "Battles.MaxEverDeathGold");
    for (auto& [id, enemy] : _defeatedEnemies) {
        SavedRange::AtLeast(enemy.DefeatsCount, 0, fmt::format("Battles._defeatedEnemies[{0}].DefeatsCount", id));
        SavedRange::AtLeast(enemy.InfoClaimCount, 0, fmt::format("Battles._defeatedEnemies[{0}].InfoClaimCount", id));
    }
}

} // namespace services
