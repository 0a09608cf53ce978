/*
 * Collects the waiting star chests of many levels into one claim. The same search for claimable
 * levels decides whether the button is seen and what a click claims, so the two can't disagree.
 */
#include "app/menu/chests/AllVictoryChestsClaimer.h"

#include "app/menu/chests/ClaimBattleStarRewardsService.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"

namespace app {

REGISTER_COMPONENT(AllVictoryChestsClaimerView)

AllVictoryChestsClaimerPresenter::AllVictoryChestsClaimerPresenter(AllVictoryChestsClaimerView& view,
                                                                   services::ISaveLoadService& saves,
                                                                   ClaimBattleStarRewardsService& starRewards)
    : _view(view), _battles(saves.Progress().Battles), _starRewards(starRewards) {
    view.Init([this] { OnClaimClicked(); });
}

std::vector<int> AllVictoryChestsClaimerPresenter::GetClaimableLevels() const {
    std::vector<int> levels;
    // With 4 as the last fully claimed level and BattleLevel at 7, levels 4, 5 and 6 are checked.
    for (int level = _battles.LastFullChestClaimedLevel(); level < _battles.BattleLevel; ++level) {
        if (_battles.CanClaimStartAtLevel(level))
            levels.push_back(level);
    }
    return levels;
}

void AllVictoryChestsClaimerPresenter::OnClaimClicked() {
    std::vector<data::RewardList> chests;
    for (const int level : GetClaimableLevels()) {
        const int stars = _battles.GetAchievedStarsCount(level);
        // The claimed count marks where the rewards begin, so it is read before the claim is
        // recorded.
        _starRewards.FillStarRewards(_battles.GetClaimedStarChestCount(level), stars, level, chests);
        _battles.ProcessStarChestClaim(level, stars);
    }
    // Waits for the whole loop, so that the save inside ClaimRewards comes after all claims are
    // recorded.
    if (!chests.empty())
        _starRewards.ClaimRewards(chests);
    _view->SetActive(false);
    OnClaimed.Invoke();
}

} // namespace app
