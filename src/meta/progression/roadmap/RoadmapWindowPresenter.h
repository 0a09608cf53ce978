#pragma once

#include "meta/progression/roadmap/CoreRoadmapPresenter.h"
#include "meta/progression/roadmap/IRoadmapWindowService.h"
#include "meta/progression/roadmap/RoadmapWindow.h"
#include "ui/windows/BasePresenter.h"

namespace ui {
class TutorialService;
}

namespace meta {

/// The rows of the free road map. They run backwards: the first row shows the last step.
class RoadmapStepsCollectionPresenter final : public IRoadmapStepsCollectionPresenter {
public:
    INJECT(RoadmapStepsCollectionPresenter(Ref<RoadMapListAdapter> adapter, StepClaimedCallback onStepClaimed,
                                           ui::TutorialService& tutorialService));

    void Setup(const RoadMapSteps& dtoList, int roadMapId, int currentBattleLevel) override;

private:
    /// Turns the index of a row into that of its step, and back.
    int Reverse(int index) const { return static_cast<int>(_dtoList.size()) - 1 - index; }
    RoadmapItemModel CreateModel(int viewIndex);
    void OnClaimButtonClicked(int viewIndex);

    Ref<RoadMapListAdapter> _adapter;
    std::shared_ptr<CoreRoadmapStepsCollectionPresenter> _corePresenter;
    ui::TutorialService& _tutorialService;
    RoadMapSteps _dtoList;
    int _currentBattleLevel = 0;
};

/// Shows the free road map.
class RoadmapWindowPresenter final : public ui::BasePresenter<RoadmapWindow>, public IRoadmapWindowEventReceiver {
public:
    static constexpr int DefaultRoadMapId = 0;

    RoadmapWindowPresenter();

    bool HasRewardsToClaim() const { return _coreRoadmapPresenter->HasRewardsToClaim(); }
    bool AllRewardsClaimed() const { return _coreRoadmapPresenter->AllRewardsClaimed(); }
    void Show();
    void Hide() { Launch(Window().Hide()); }
    void OnCloseClicked() override { Hide(); }

private:
    void OnWindowLoaded(RoadmapWindow& window) override;

    std::shared_ptr<CoreRoadmapPresenter> _coreRoadmapPresenter;
    std::shared_ptr<RoadmapStepsCollectionPresenter> _stepsCollectionPresenter;
};

/// The road map as the main window sees it.
class RoadmapWindowService final : public IRoadmapWindowService {
public:
    INJECT(RoadmapWindowService(RoadmapWindowPresenter& presenter)) : _presenter(presenter) {}

    bool HasRewardsToClaim() override { return _presenter.HasRewardsToClaim(); }
    bool AllRewardsClaimed() override { return _presenter.AllRewardsClaimed(); }
    void Show() override { _presenter.Show(); }

private:
    RoadmapWindowPresenter& _presenter;
};

} // namespace meta
