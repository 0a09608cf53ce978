/*
 * Declares the data of one road-map row and the component that draws it. The model is a snapshot,
 * built anew each time a row is bound, and the small item takes the same one. A click travels back
 * through the callback in the model, with the row's own index, and the owner of the list then
 * calls AnimateClaim on the row.
 */
#pragma once

#include "meta/progression/roadmap/RoadMapStepProgress.h"
#include "meta/progression/roadmap/RoadMapStepsConfig.h"
#include "ui/animation/ObjectAutoDisabler.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/rewards/UnlockItems.h"

namespace meta {

/// Everything that one row of the free road map shows.
struct RoadmapItemModel {
    // The index of the row, not of the step; it is what OnClaimButtonClicked receives.
    int ViewIndex = 0;
    // The bar runs from MinProgress through StepProgress to MaxProgress. With 3, 5 and 8 and an
    // ActualProgress of 6, the first half is full and the second is a third full.
    int MinProgress = 0;
    int StepProgress = 0;
    int MaxProgress = 0;
    int ActualProgress = 0;
    ui::RewardState State{};
    data::RewardList Rewards;
    std::optional<RoadmapStepVisualData> VisualData;
    std::function<void(int viewIndex)> OnClaimButtonClicked;

    void FillBar(RoadMapStepProgress& bar) const;
};

/// A step of the free road map: its piece of the bar, its rewards, and what opens with it.
class RoadMapBigItem final : public Component {
public:
    static constexpr bool NeedsRect = true;

    void Setup(const RoadmapItemModel& model);
    // The state goes to hidden parts too, and is not remembered here.
    void SetState(ui::RewardState state);
    void AnimateClaim();

private:
    /// Returns whether any are shown.
    bool SetupSummons(const RoadmapStepVisualData& visuals);
    // `unit` is an element of `rewards`; the rest of the list is searched for an extra resource.
    void SetupNewUnit(const data::RewardData& unit, const data::RewardList& rewards);
    void SetupContents(const data::RewardList& rewards, const RoadmapStepVisualData& visuals);

    Ref<ui::ButtonDefault> _claimButton;
    Ref<RoadMapStepProgress> _stepProgress;
    Ref<SceneObject> _readyGround;
    Ref<SceneObject> _lock;
    Ref<data::TextWrapper> _lockLabel;
    Ref<SceneObject> _claimedFade;
    Ref<ui::ObjectAutoDisabler> _claimVfx;
    Ref<SceneObject> _newUnitContainer;
    Ref<ui::UnitInfoRewardItem> _newUnitCardReward;
    Ref<data::TextWrapper> _newUnitTitle;
    Ref<Label> _newUnitExtraLabel;
    Ref<SceneObject> _unitCardsContainer;
    // The number of cards in the layout limits how many units a step can announce.
    std::vector<Ref<ui::UnitInfoRewardItem>> _unitCardRewards;
    Ref<SceneObject> _battleBgContainer;
    Ref<ui::SectorRewardItem> _sectorRewardItem;
    Ref<SceneObject> _rewardsContainer;
    Ref<SceneObject> _rewardItemsTitle;
    Ref<ui::FeatureUnlockItem> _featureUnlockItem;
    std::vector<Ref<ui::RewardItem>> _rewardItems;

    FIELDS(_claimButton, _stepProgress, _readyGround, _lock, _lockLabel, _newUnitTitle, _claimedFade, _claimVfx,
           _newUnitContainer, _newUnitCardReward, _newUnitExtraLabel, _unitCardsContainer, _unitCardRewards,
           _battleBgContainer, _sectorRewardItem, _rewardsContainer, _rewardItemsTitle, _featureUnlockItem,
           _rewardItems)
};

} // namespace meta
