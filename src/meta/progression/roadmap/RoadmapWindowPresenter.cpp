/*
 * Shows the free road map and passes claims on. Once the window is loaded, a steps presenter is
 * built round its list; Show then hands it to the core presenter. The steps presenter keeps the
 * steps in ascending order and converts between row and step indices with Reverse, so that the
 * last step stands on top. A click goes from the row to the core steps presenter, and the row is
 * animated afterwards.
 */
#include "meta/progression/roadmap/RoadmapWindowPresenter.h"

#include "engine/canvas/Layout.h"
#include "framework/di/DiWrapper.h"
#include "ui/tutorial/TutorialService.h"

namespace meta {

RoadmapStepsCollectionPresenter::RoadmapStepsCollectionPresenter(Ref<RoadMapListAdapter> adapter,
                                                                 StepClaimedCallback onStepClaimed,
                                                                 ui::TutorialService& tutorialService)
    : _adapter(adapter),
      _corePresenter(DiWrapper::Create<CoreRoadmapStepsCollectionPresenter>(onStepClaimed)),
      _tutorialService(tutorialService) {}

void RoadmapStepsCollectionPresenter::Setup(const RoadMapSteps& dtoList, int /*roadMapId*/, int currentBattleLevel) {
    constexpr float Middle = 0.5f;
    constexpr float Bottom = 1;

    // Both fields must be set before Init and ScrollTo, because CreateModel and Reverse read them.
    // With 10 steps, step 0 is row 9.
    _dtoList = dtoList;
    _currentBattleLevel = currentBattleLevel;
    _adapter->Init(static_cast<int>(dtoList.size()), [this](int viewIndex) { return CreateModel(viewIndex); });
    // During a tutorial the last claimable step is brought to the middle of the view. Otherwise
    // the first unclaimed one goes to the bottom, with the later steps above it.
    if (_tutorialService.HasActiveTutorials())
        _adapter->ScrollTo(Reverse(_corePresenter->GetLastReadyToClaimItemIndex(dtoList, currentBattleLevel)), Middle);
    else
        _adapter->ScrollTo(Reverse(_corePresenter->GetFirstUnclaimedItemIndex(dtoList)), Bottom);
}

RoadmapItemModel RoadmapStepsCollectionPresenter::CreateModel(int viewIndex) {
    const RoadMapStepData& step = _dtoList.at(Reverse(viewIndex));
    // The bounds depend on the neighbouring steps, so the whole list is passed along with the
    // step's index, not the row's.
    const auto [min, max] = CoreRoadmapStepsCollectionPresenter::GetMinMaxProgress(_dtoList, Reverse(viewIndex));
    return {.ViewIndex = viewIndex,
            .MinProgress = min,
            .StepProgress = step.StepProgress,
            .MaxProgress = max,
            .ActualProgress = _currentBattleLevel,
            .State = _corePresenter->GetState(_currentBattleLevel, step.StepProgress),
            .Rewards = step.Rewards,
            .VisualData = step.VisualData,
            .OnClaimButtonClicked = [this](int clickedIndex) { OnClaimButtonClicked(clickedIndex); }};
}

void RoadmapStepsCollectionPresenter::OnClaimButtonClicked(int viewIndex) {
    _corePresenter->OnClaimButtonClicked(_dtoList.at(Reverse(viewIndex)));
    // The row may be out of sight by now. Nothing is lost then, as its model is built afresh when
    // it comes back.
    if (RoadMapBigItem* item = _adapter->GetItemView(viewIndex))
        item->AnimateClaim();
    _corePresenter->UpdateRoadmapComplete(_dtoList);
}

// The core presenter is created here and not with the window, because HasRewardsToClaim and
// AllRewardsClaimed use it without touching the window.
RoadmapWindowPresenter::RoadmapWindowPresenter() : _coreRoadmapPresenter(DiWrapper::Create<CoreRoadmapPresenter>()) {}

void RoadmapWindowPresenter::Show() {
    Launch(Window().Show());
    // The list measures itself to scroll, so the page round it must have its size already.
    RebuildLayout(Window().Object());
    // OnWindowLoaded must have run by now, since it creates the steps presenter dereferenced here.
    _coreRoadmapPresenter->Initialize(*_stepsCollectionPresenter, DefaultRoadMapId);
    _coreRoadmapPresenter->SetupItems();
}

void RoadmapWindowPresenter::OnWindowLoaded(RoadmapWindow& window) {
    const StepClaimedCallback onStepClaimed = [this](const RoadMapStepData& step) {
        _coreRoadmapPresenter->OnStepClaimed(step);
    };
    // Just the list and the callback are given here; the tutorial service is injected.
    _stepsCollectionPresenter = DiWrapper::Create<RoadmapStepsCollectionPresenter>(
        Ref<RoadMapListAdapter>(window.ListAdapter()), onStepClaimed);
    Listen(_stepsCollectionPresenter->HideRequired, [this] { Hide(); });
    window.Init(*this);
}

} // namespace meta
