/*
 * Answers from the saved battle progress on each call and keeps no copy, so a new defeat or claim
 * shows up in the next answer.
 */
#include "meta/collection/bestiary/EnemyLibraryModel.h"

#include "services/progress/PlayerProgress.h"

namespace meta {

const services::DefeatedEnemyData* EnemyLibraryModel::GetDefeatedEnemyData(int enemyId) const {
    return _saves.Progress().Battles.DefeatedEnemies().Find(enemyId);
}

// Goes by whether a record exists and by its claim count, not by the number of defeats: no record
// is Unknown, a record with 0 claims is HasReward, and one with 1 claim is Discovered.
EnemyLibraryItemState EnemyLibraryModel::GetItemState(int enemyId) const {
    const services::DefeatedEnemyData* enemy = GetDefeatedEnemyData(enemyId);
    if (!enemy)
        return EnemyLibraryItemState::Unknown;
    return enemy->InfoClaimCount == 0 ? EnemyLibraryItemState::HasReward : EnemyLibraryItemState::Discovered;
}

bool EnemyLibraryModel::HasRewardToClaim() const {
    return std::ranges::any_of(_saves.Progress().Battles.DefeatedEnemies(),
                               [](const auto& entry) { return entry.second.InfoClaimCount == 0; });
}

std::vector<int> EnemyLibraryModel::GetFoundEnemiesIds() const {
    std::vector<int> ids;
    for (const auto& [id, enemy] : _saves.Progress().Battles.DefeatedEnemies()) {
        if (enemy.DefeatsCount > 0)
            ids.push_back(id);
    }
    return ids;
}

void EnemyLibraryModel::SetDefeatedEnemyRewardClaimed(int enemyId) {
    // Changed before the save is asked for, so that the save includes the claim.
    _saves.Progress().Battles.ClaimDefeatedEnemyInfo(enemyId);
    _saves.SaveProgress(services::SaveReason::EnemyInfoRewardClaimed, fmt::format("Enemy id: {0}", enemyId));
}

} // namespace meta
