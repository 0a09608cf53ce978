#pragma once

#include "data/rewards/RewardData.h"

namespace data {
class RewardClaimer;
}
namespace services {
class ISaveLoadService;
}
namespace battle {
class LevelsConfig;
}
namespace meta {
class IChestOpenWindowService;
class QuestTaskTracker;
} // namespace meta

namespace app {

/// Grants and shows the contents of star chests. Callers first record the chests as claimed.
class ClaimBattleStarRewardsService final {
public:
    INJECT(ClaimBattleStarRewardsService(battle::LevelsConfig& levels, meta::IChestOpenWindowService& chestWindow,
                                         meta::QuestTaskTracker& questTracker, services::ISaveLoadService& saves,
                                         data::RewardClaimer& claimer))
        : _levels(levels), _chestWindow(chestWindow), _questTracker(questTracker), _saves(saves), _claimer(claimer) {}

    /// Opens one level's chests above the old count and up to the new, one after another.
    void TryClaimRewards(int oldStarsCount, int newStarsCount, int currentBattleLevel);
    /// Appends the contents of those chests.
    void FillStarRewards(int oldStarsCount, int newStarsCount, int level, std::vector<data::RewardList>& chests) const;
    /// Shows everything in one window.
    void ClaimRewards(const std::vector<data::RewardList>& chests);

private:
    const data::RewardList& GetStarRewardsRewardsData(int level, int star) const;

    battle::LevelsConfig& _levels;
    meta::IChestOpenWindowService& _chestWindow;
    meta::QuestTaskTracker& _questTracker;
    services::ISaveLoadService& _saves;
    data::RewardClaimer& _claimer;
};

} // namespace app
