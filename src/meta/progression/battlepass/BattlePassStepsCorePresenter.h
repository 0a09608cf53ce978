#pragma once

#include "meta/progression/battlepass/BattlePassLineItemContent.h"

namespace data {
class ResourceService;
}

namespace services {
class ISaveLoadService;
}

namespace meta {

class BattlePassStepsConfig;
struct BattlePassStepDto;

/// Lays the steps of the pass out as the boxes of a list, and tells how far the player has climbed.
class BattlePassStepsCorePresenter {
public:
    /// Below the steps are an empty box and the information panel; above them, empty boxes.
    static constexpr int ExtraBottomStepsCount = 2;
    static constexpr int ExtraTopStepsCount = 3;
    static constexpr int ExtraSlotsCount = ExtraBottomStepsCount + ExtraTopStepsCount;

    INJECT(BattlePassStepsCorePresenter(BattlePassStepsConfig& steps, services::ISaveLoadService& saves,
                                        data::ResourceService& resources))
        : _battlePassStepsConfig(steps), _saveLoadService(saves), _resourceService(resources) {}

    int BoxCount() const { return StepCount() + ExtraSlotsCount; }
    BattlePassLineItemContent CreateListContent(int boxIndex) const;
    /// The first box with something to claim, else the last with something claimed, else the last of all.
    int TryGetFirstUnclaimedStepIndexOrLastClaimed() const;

    bool HasRewardsToClaim() const { return !GetAllUnclaimedRewards().empty(); }
    /// Merged.
    data::RewardList GetAllUnclaimedRewards() const;

    int Points() const;
    /// The target is the first step that is not reached yet, or else the last.
    int CurrentStateTargetStep() const;
    int CurrentStateTargetPoints() const;
    /// The points of the step before the target.
    int LastStateTargetPoints() const;
    /// From 0 to 1.
    float TargetFillAmount() const;
    /// Such as "120/150".
    std::string TargetPointsText() const;

private:
    int StepCount() const;
    const BattlePassStepDto& Step(int index) const;
    BattlePassLineItemContent CreateStepContent(int index) const;
    std::pair<float, float> GetMinMaxProgress(int index) const;
    ui::RewardState GetState(int stepProgress, BattlePassType line) const;

    BattlePassStepsConfig& _battlePassStepsConfig;
    services::ISaveLoadService& _saveLoadService;
    data::ResourceService& _resourceService;
};

} // namespace meta
