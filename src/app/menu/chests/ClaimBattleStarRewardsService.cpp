/*
 * Works out which chests a rise in stars has earned and grants their contents. TryClaimRewards
 * serves a single level and passes each chest separately to the chest window, while ClaimRewards
 * merges chests already gathered, possibly from several levels. Both grant first, then save, then
 * report the number of chests to the quests.
 */
#include "app/menu/chests/ClaimBattleStarRewardsService.h"

#include "battle/frame/tables/LevelsConfig.h"
#include "data/rewards/RewardClaimer.h"
#include "meta/progression/chests/IChestOpenWindowService.h"
#include "meta/progression/quests/QuestTaskTracker.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/sections/BattlesSaveData.h"

namespace app {

using services::SaveReason;

void ClaimBattleStarRewardsService::TryClaimRewards(int oldStarsCount, int newStarsCount, int currentBattleLevel) {
    std::vector<data::RewardList> contents;
    FillStarRewards(oldStarsCount, newStarsCount, currentBattleLevel, contents);
    if (contents.empty())
        return;

    std::vector<meta::ChestRewards> chests;
    // The rewards are granted here, before the save and before the window opens; the window
    // receives what ClaimOnly returned.
    for (const data::RewardList& rewards : contents)
        chests.push_back({meta::ChestTypes::Common, _claimer.ClaimOnly(rewards, SaveReason::ClaimStarReward)});
    _saves.SaveProgress(SaveReason::ClaimStarReward,
                        fmt::format("CurrentBattleLevel: {0}, OldStars: {1}, NewStars: {2}", currentBattleLevel,
                                    oldStarsCount, newStarsCount));
    // The size must be read before the list is moved into the window.
    _questTracker.SendOpenChestTask(static_cast<int>(chests.size()));
    _chestWindow.Show(std::move(chests));
}

void ClaimBattleStarRewardsService::FillStarRewards(int oldStarsCount, int newStarsCount, int level,
                                                    std::vector<data::RewardList>& chests) const {
    for (int star = 1; star <= services::BattlesSaveData::MaxStarsCount; ++star) {
        // Going from 1 star to 3 adds the chests of stars 2 and 3; equal counts add none.
        if (oldStarsCount < star && star <= newStarsCount)
            chests.push_back(GetStarRewardsRewardsData(level, star));
    }
}

// Doesn't check for an empty list, which would still be saved and reported, so the caller checks.
void ClaimBattleStarRewardsService::ClaimRewards(const std::vector<data::RewardList>& chests) {
    data::RewardList all;
    for (const data::RewardList& rewards : chests)
        all.insert(all.end(), rewards.begin(), rewards.end());
    _claimer.ClaimAndShow(all, SaveReason::ClaimAllStarRewards);
    _saves.SaveProgress(SaveReason::ClaimAllStarRewards, fmt::format("Stars count: {0}", chests.size()));
    _questTracker.SendOpenChestTask(static_cast<int>(chests.size()));
}

const data::RewardList& ClaimBattleStarRewardsService::GetStarRewardsRewardsData(int level, int star) const {
    const battle::LevelData& row = _levels[level];
    // Stars count from 1 and the array from 0, so star 3 takes index 2. Any star outside 1 to 3
    // makes at throw. The array holds pointers, so the returned reference doesn't point into the
    // temporary.
    return *std::array{&row.StarRewards1, &row.StarRewards2, &row.StarRewards3}.at(static_cast<size_t>(star - 1));
}

} // namespace app
