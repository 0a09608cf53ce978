#pragma once

#include "meta/progression/roadmap/RoadMapStepsConfig.h"
#include "ui/rewards/RewardState.h"

namespace data {
class RewardClaimer;
}

namespace services {
class ISaveLoadService;
class RoadMapsSaveData;
} // namespace services

namespace meta {

using StepClaimedCallback = std::function<void(const RoadMapStepData&)>;

/// The view of one step.
class IRoadmapItem {
public:
    virtual ~IRoadmapItem() = default;

    virtual ui::RewardState State() const = 0;
    virtual SceneObject& Transform() const = 0;
    virtual void SetState(ui::RewardState state) = 0;
};

/// Fills a window with the steps of a road map.
class IRoadmapStepsCollectionPresenter {
public:
    virtual ~IRoadmapStepsCollectionPresenter() = default;

    virtual void Setup(const RoadMapSteps& dtoList, int roadMapId, int currentBattleLevel) = 0;

    Event<> HideRequired;
};

/// What the presenters of the free and the paid road maps share: the road map in hand, and the paying of its steps.
class CoreRoadmapPresenter {
public:
    INJECT(CoreRoadmapPresenter(RoadMapStepsConfig& stepsConfig, services::ISaveLoadService& saves,
                                data::RewardClaimer& rewardClaimer))
        : _stepsConfig(stepsConfig), _saveLoadService(saves), _rewardClaimer(rewardClaimer) {}

    void Initialize(IRoadmapStepsCollectionPresenter& stepsCollectionPresenter, int roadMapId);
    bool IsInited() const { return _stepsCollectionPresenter != nullptr; }
    int CurrentRoadmapId() const { return _currentRoadmapId; }
    /// The next level to play.
    int BattleLevel() const;

    bool HasRewardsToClaim() const { return HasRewardsToClaim(_currentRoadmapId); }
    /// The same for any road map, also one that is not in hand.
    bool HasRewardsToClaim(int roadMapId) const;
    bool AllRewardsClaimed() const;
    void SetupItems() const;
    /// Grants and shows the step's rewards, and saves.
    void OnStepClaimed(const RoadMapStepData& step) const;

private:
    RoadMapStepsConfig& _stepsConfig;
    services::ISaveLoadService& _saveLoadService;
    data::RewardClaimer& _rewardClaimer;
    IRoadmapStepsCollectionPresenter* _stepsCollectionPresenter = nullptr;
    int _currentRoadmapId = 0;
};

/// What the step lists of the free and the paid road maps share: the state of each step, and the marking of claims.
class CoreRoadmapStepsCollectionPresenter {
public:
    INJECT(CoreRoadmapStepsCollectionPresenter(StepClaimedCallback onStepClaimed, services::ISaveLoadService& saves))
        : _onStepClaimed(std::move(onStepClaimed)), _saveLoadService(saves) {}

    void Initialize(int roadMapId, SceneObject& itemsContainer);
    int RoadMapId() const { return _roadMapId; }

    ui::RewardState GetState(int currentProgress, int stepProgress) const;
    /// Both give the last position when no step fits.
    int GetFirstUnclaimedItemIndex(const RoadMapSteps& steps) const;
    int GetLastReadyToClaimItemIndex(const RoadMapSteps& steps, int currentProgress) const;
    /// The levels between which the bar of that step fills.
    static std::pair<int, int> GetMinMaxProgress(const RoadMapSteps& steps, int index);

    /// A step that is already claimed pays nothing.
    void OnClaimButtonClicked(const RoadMapStepData& step) const;
    /// Marks the road map completed once all of its steps are claimed.
    void UpdateRoadmapComplete(const RoadMapSteps& steps) const;

    Ref<SceneObject> ItemsContainer;
    /// By `StepProgress`.
    OrderedMap<int, Ref<IRoadmapItem>> StepItems;

private:
    services::RoadMapsSaveData& Section() const;
    bool IsClaimed(int stepProgress) const;

    StepClaimedCallback _onStepClaimed;
    services::ISaveLoadService& _saveLoadService;
    int _roadMapId = 0;
};

} // namespace meta
