#pragma once

#include "services/progress/sections/BattlesSaveData.h"

namespace meta {

enum class EnemyLibraryItemState { Unknown = 0, Discovered = 1, HasReward = 2 };

/// Which monsters the player has defeated, and whose reward is still to be claimed.
class EnemyLibraryModel {
public:
    INJECT(EnemyLibraryModel(services::ISaveLoadService& saves)) : _saves(saves) {}

    /// Null for a monster that was never defeated.
    const services::DefeatedEnemyData* GetDefeatedEnemyData(int enemyId) const;
    EnemyLibraryItemState GetItemState(int enemyId) const;
    bool HasRewardToClaim() const;
    /// In the order in which they were first defeated.
    std::vector<int> GetFoundEnemiesIds() const;
    void SetDefeatedEnemyRewardClaimed(int enemyId);

private:
    services::ISaveLoadService& _saves;
};

} // namespace meta
