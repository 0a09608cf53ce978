#pragma once

#include "data/prefabs/PrefabFactory.h"
#include "meta/progression/roadmap/CoreRoadmapPresenter.h"
#include "meta/progression/roadmap/RoadMapStepProgress.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/rewards/RewardItem.h"

namespace meta {

/// A step of a paid road map. Its button stays, and says why it can't be claimed.
class PremiumRoadmapSmallItem final : public Component, public IRoadmapItem {
public:
    static constexpr bool NeedsRect = true;
    static constexpr data::DefaultPrefabAttribute DefaultPrefab{"Prefabs/PremiumRoadmapSmallItem"};

    void Setup(int minProgress, int stepProgress, int maxProgress, int actualProgress, const data::RewardList& rewards,
               Action onClaim);

    ui::RewardState State() const override { return _state; }
    SceneObject& Transform() const override { return Object(); }
    void SetState(ui::RewardState state) override;

private:
    Ref<ui::ButtonDefault> _claimButton;
    Ref<RoadMapStepProgress> _stepProgress;
    std::vector<Ref<ui::RewardItem>> _rewardItems;
    Ref<SceneObject> _readyGlow;
    Ref<SceneObject> _claimedFade;
    ui::RewardState _state = ui::RewardState::NotBought;

    FIELDS(_claimButton, _stepProgress, _rewardItems, _readyGlow, _claimedFade)
};

/// Lists the steps of a paid road map, the last one on top, and answers their buttons.
class PremiumRoadmapStepsCollectionPresenter final : public Owner, public IRoadmapStepsCollectionPresenter {
public:
    INJECT(PremiumRoadmapStepsCollectionPresenter(Ref<SceneObject> contentRect, StepClaimedCallback onStepClaimed,
                                                  data::IPrefabFactory& prefabs, services::ISaveLoadService& saves));

    void Setup(const RoadMapSteps& dtoList, int roadMapId, int currentBattleLevel) override;
    /// The view of the lowest step that is not claimed yet.
    SceneObject& FirstUnclaimedItem() const;

private:
    void OnClaimButtonClicked(const RoadMapStepData& step);
    void Claim(const RoadMapStepData& step, IRoadmapItem& item);
    Task<> RequireHide();

    Ref<SceneObject> _contentRect;
    data::IPrefabFactory& _prefabFactory;
    services::ISaveLoadService& _saveLoadService;
    CoreRoadmapStepsCollectionPresenter _corePresenter;
    RoadMapSteps _dtoList;
};

} // namespace meta
