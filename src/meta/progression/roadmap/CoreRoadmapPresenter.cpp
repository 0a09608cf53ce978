/*
 * Tracks the claiming of road map steps. The list presenter derives a step's state from the save
 * and the player's progress; a claim click marks the step there and then runs a callback.
 * CoreRoadmapPresenter holds the chosen road map, fills the list, and in OnStepClaimed grants the
 * rewards, saves and sends the statistics. Both classes need their Initialize before use, as it
 * sets the road map they work on.
 */
#include "meta/progression/roadmap/CoreRoadmapPresenter.h"

#include "data/rewards/RewardClaimer.h"
#include "data/rewards/RewardUtils.h"
#include "services/analytics/StatisticsService.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"

namespace meta {

void CoreRoadmapPresenter::Initialize(IRoadmapStepsCollectionPresenter& stepsCollectionPresenter, int roadMapId) {
    // Kept as a plain pointer, so the list presenter must outlive its use here. IsInited tests
    // this pointer.
    _stepsCollectionPresenter = &stepsCollectionPresenter;
    _currentRoadmapId = roadMapId;
}

int CoreRoadmapPresenter::BattleLevel() const {
    return _saveLoadService.Progress().Battles.BattleLevel;
}

bool CoreRoadmapPresenter::HasRewardsToClaim(int roadMapId) const {
    for (const auto& [level, step] : _stepsConfig.GetSteps(roadMapId)) {
        // Relies on steps coming in rising order of level: the first one out of reach ends the
        // search. With steps 5, 10 and 15 at level 10 and 5 claimed, step 10 gives true; once 10
        // is claimed too, step 15 gives false.
        if (level > BattleLevel())
            return false;
        if (!_saveLoadService.Progress().RoadMaps.IsStepClaimed(roadMapId, level))
            return true;
    }
    return false;
}

bool CoreRoadmapPresenter::AllRewardsClaimed() const {
    // Compares counts, not levels. `>=` also holds if the save has more claimed steps than the
    // table lists.
    return _saveLoadService.Progress().RoadMaps.GetClaimedStepsForRoadmap(_currentRoadmapId).size() >=
           _stepsConfig.GetSteps(_currentRoadmapId).size();
}

void CoreRoadmapPresenter::SetupItems() const {
    if (!IsInited())
        Fail("The road map has no list to fill yet");
    _stepsCollectionPresenter->Setup(_stepsConfig.GetSteps(_currentRoadmapId).Values(), _currentRoadmapId,
                                     BattleLevel());
}

void CoreRoadmapPresenter::OnStepClaimed(const RoadMapStepData& step) const {
    constexpr auto Reason = services::SaveReason::RoadMapStepClaimed;
    // The log below uses what was actually granted, which the claimer returns, rather than the
    // step's own list. Saving comes after granting, so the save includes the rewards.
    const data::RewardList granted = _rewardClaimer.ClaimAndShow(step.Rewards, Reason);
    _saveLoadService.SaveProgress(
        Reason, fmt::format("StepProgress {0}, rewards {1}", step.StepProgress, data::RewardUtils::ToString(granted)));
    services::StatisticsService::SendEvent("roadmap_claimed", {{"step", std::to_string(step.StepProgress)},
                                                               {"battle_level", std::to_string(BattleLevel())},
                                                               {"roadmap_id", std::to_string(_currentRoadmapId)}});
}

void CoreRoadmapStepsCollectionPresenter::Initialize(int roadMapId, SceneObject& itemsContainer) {
    _roadMapId = roadMapId;
    ItemsContainer = itemsContainer;
}

ui::RewardState CoreRoadmapStepsCollectionPresenter::GetState(int currentProgress, int stepProgress) const {
    // Road map 0 needs no purchase. For the others this check comes first, so an unbought road map
    // shows NotBought whatever the progress.
    if (_roadMapId != 0 && !Section().IsRoadMapBought(_roadMapId))
        return ui::RewardState::NotBought;
    if (currentProgress < stepProgress)
        return ui::RewardState::Locked;
    return IsClaimed(stepProgress) ? ui::RewardState::Claimed : ui::RewardState::ReadyToClaim;
}

int CoreRoadmapStepsCollectionPresenter::GetFirstUnclaimedItemIndex(const RoadMapSteps& steps) const {
    const int count = static_cast<int>(steps.size());
    for (int i = 0; i < count; ++i) {
        if (!IsClaimed(steps[i].StepProgress))
            return i;
    }
    // An empty list gives -1 here, as it does in GetLastReadyToClaimItemIndex, so callers must
    // check before indexing.
    return count - 1;
}

int CoreRoadmapStepsCollectionPresenter::GetLastReadyToClaimItemIndex(const RoadMapSteps& steps,
                                                                      int currentProgress) const {
    const int last = static_cast<int>(steps.size()) - 1;
    // Searches from the end, so the furthest claimable step wins even if earlier ones are
    // unclaimed too.
    for (int i = last; i >= 0; --i) {
        if (steps[i].StepProgress <= currentProgress && !IsClaimed(steps[i].StepProgress))
            return i;
    }
    return last;
}

std::pair<int, int> CoreRoadmapStepsCollectionPresenter::GetMinMaxProgress(const RoadMapSteps& steps, int index) {
    if (index == 0)
        return {0, steps.at(1).StepProgress};
    const int current = steps.at(index).StepProgress;
    // The bar of a later step runs between the midpoints to its neighbours, in whole numbers. For
    // steps 10, 20 and 30, index 1 gives 15 to 25. The last step has no next one and ends at its
    // own level: 25 to 30.
    const int next = index + 1 < std::ssize(steps) ? steps[index + 1].StepProgress : current;
    return {(steps[index - 1].StepProgress + current) / 2, (current + next) / 2};
}

void CoreRoadmapStepsCollectionPresenter::OnClaimButtonClicked(const RoadMapStepData& step) const {
    if (IsClaimed(step.StepProgress))
        return;
    // Marked before the callback runs, so a save made there includes the claim, and a repeated
    // click stops at the check above.
    Section().AddClaimedStep(_roadMapId, step.StepProgress);
    _onStepClaimed(step);
}

void CoreRoadmapStepsCollectionPresenter::UpdateRoadmapComplete(const RoadMapSteps& steps) const {
    // Changes the progress in memory without saving it. An empty list counts as fully claimed.
    if (std::ranges::all_of(steps, [this](const RoadMapStepData& step) { return IsClaimed(step.StepProgress); }))
        Section().CompleteRoadMap(_roadMapId);
}

services::RoadMapsSaveData& CoreRoadmapStepsCollectionPresenter::Section() const {
    return _saveLoadService.Progress().RoadMaps;
}

bool CoreRoadmapStepsCollectionPresenter::IsClaimed(int stepProgress) const {
    return Section().IsStepClaimed(_roadMapId, stepProgress);
}

} // namespace meta
