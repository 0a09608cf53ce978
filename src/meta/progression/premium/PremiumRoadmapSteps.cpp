/*
 * Builds the item list of a paid road map and carries out the claim of a step. Setup gives the old
 * views back to the prefab factory, makes one for each step and files it under its StepProgress. A
 * click finds the item again by that key and acts on its present state, either claiming or
 * explaining the refusal in a fly text. When a claim completes the road map, HideRequired is
 * raised after a short wait.
 */
#include "meta/progression/premium/PremiumRoadmapSteps.h"

#include "data/localization/LocalizationService.h"
#include "services/progress/PlayerProgress.h"
#include "ui/fly/FlyTextService.h"

namespace meta {
namespace {

// Leaves the last item visible as claimed for a moment before the window is asked to close.
constexpr float CompletePassHideDelay = 0.5f;

void Explain(IRoadmapItem& item, std::string text) {
    ui::FlyTextSettings settings;
    settings.Parent = item.Transform();
    settings.Text = std::move(text);
    settings.Shift = Vector3(0);
    ui::FlyTextService::Create(settings);
}

} // namespace

using data::LocalizationService;
using ui::RewardState;

REGISTER_COMPONENT(PremiumRoadmapSmallItem)

void PremiumRoadmapSmallItem::Setup(int minProgress, int stepProgress, int maxProgress, int actualProgress,
                                    const data::RewardList& rewards, Action onClaim) {
    _stepProgress->Init(static_cast<float>(minProgress), stepProgress, static_cast<float>(maxProgress));
    _stepProgress->SetActualProgress(static_cast<float>(actualProgress));
    ui::SetupRewardItems(_rewardItems, rewards);
    _claimButton->SetClickAction(std::move(onClaim));
}

// Call it after Setup: the label for Locked and NotBought takes its number from _stepProgress,
// which Setup fills.
void PremiumRoadmapSmallItem::SetState(RewardState state) {
    _state = state;
    _readyGlow->SetActive(state == RewardState::ReadyToClaim);
    _claimedFade->SetActive(state == RewardState::Claimed);
    _claimButton->SetLocked(state != RewardState::ReadyToClaim);
    if (state == RewardState::ReadyToClaim)
        _claimButton->Localize("#button_claim");
    else if (state == RewardState::Claimed)
        _claimButton->Localize("#lot_claimed");
    else
        _claimButton->Localize(LocalizationService::Localize("#stage_text", _stepProgress->CurrentProgress()));
}

PremiumRoadmapStepsCollectionPresenter::PremiumRoadmapStepsCollectionPresenter(Ref<SceneObject> contentRect,
                                                                               StepClaimedCallback onStepClaimed,
                                                                               data::IPrefabFactory& prefabs,
                                                                               services::ISaveLoadService& saves)
    : _contentRect(std::move(contentRect)),
      _prefabFactory(prefabs),
      _saveLoadService(saves),
      _corePresenter(std::move(onStepClaimed), saves) {}

void PremiumRoadmapStepsCollectionPresenter::Setup(const RoadMapSteps& dtoList, int roadMapId, int currentBattleLevel) {
    _dtoList = dtoList;
    _corePresenter.Initialize(roadMapId, *_contentRect);
    // The exchange empties StepItems before the views go back, so the map keeps no released view
    // and the same keys can be added again below.
    for (const auto& [level, item] : std::exchange(_corePresenter.StepItems, {}))
        _prefabFactory.Release(dynamic_cast<PremiumRoadmapSmallItem&>(*item));

    // The index is signed because the loop ends at -1, which an unsigned one can't reach; an empty
    // list starts there and makes no items.
    for (int index = static_cast<int>(_dtoList.size()) - 1; index >= 0; --index) {
        const RoadMapStepData& step = _dtoList[index];
        auto& item = _prefabFactory.Get<PremiumRoadmapSmallItem>(&*_corePresenter.ItemsContainer);
        item.Object().SetName(fmt::format("RoadMapProgress_{0}", step.StepProgress));
        const auto [min, max] = CoreRoadmapStepsCollectionPresenter::GetMinMaxProgress(_dtoList, index);
        // The action holds its own copy of the step, since the next Setup replaces _dtoList and a
        // reference into it would dangle.
        item.Setup(min, step.StepProgress, max, currentBattleLevel, step.Rewards,
                   [this, step] { OnClaimButtonClicked(step); });
        item.SetState(_corePresenter.GetState(currentBattleLevel, step.StepProgress));
        _corePresenter.StepItems.Add(step.StepProgress, item);
    }
}

// Works only after Setup has filled both _dtoList and StepItems.
SceneObject& PremiumRoadmapStepsCollectionPresenter::FirstUnclaimedItem() const {
    const RoadMapStepData& step = _dtoList.at(_corePresenter.GetFirstUnclaimedItemIndex(_dtoList));
    return _corePresenter.StepItems.at(step.StepProgress)->Transform();
}

void PremiumRoadmapStepsCollectionPresenter::OnClaimButtonClicked(const RoadMapStepData& step) {
    IRoadmapItem& item = *_corePresenter.StepItems.at(step.StepProgress);
    // The state is read at the click and not captured in Setup, because Claim changes it in
    // between.
    switch (item.State()) {
    case RewardState::ReadyToClaim: Claim(step, item); break;
    case RewardState::Locked:
        Explain(item, LocalizationService::Localize("#locked_roadmap_click", step.StepProgress));
        break;
    case RewardState::NotBought: Explain(item, "#not_bought_roadmap_click"); break;
    case RewardState::Claimed: break;
    }
}

void PremiumRoadmapStepsCollectionPresenter::Claim(const RoadMapStepData& step, IRoadmapItem& item) {
    _corePresenter.OnClaimButtonClicked(step);
    item.SetState(RewardState::Claimed);
    // Has to run before the check below, or the claim of the last step would not be seen to
    // complete the road map.
    _corePresenter.UpdateRoadmapComplete(_dtoList);
    if (_saveLoadService.Progress().RoadMaps.IsRoadMapCompleted(_corePresenter.RoadMapId()))
        Launch(RequireHide());
}

Task<> PremiumRoadmapStepsCollectionPresenter::RequireHide() {
    co_await Delay(CompletePassHideDelay);
    HideRequired.Invoke();
}

} // namespace meta
