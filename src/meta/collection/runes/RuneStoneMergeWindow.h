#pragma once

#include "meta/collection/runes/RuneLists.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/windows/BasePresenter.h"

namespace data {
class RewardClaimer;
}
namespace ui {
class InputBlocker;
}

namespace meta {

class IRuneStoneInfoWindowService;
class RuneStoneMergeCalculator;

class IRuneStoneMergeEventReceiver {
public:
    virtual ~IRuneStoneMergeEventReceiver() = default;

    virtual void OnCloseClicked() = 0;
    virtual void OnMergeClicked() = 0;
};

/// The stones that a merge will consume, under the anvil that does it.
class RuneStoneMergeWindow final : public ui::BaseWindow {
public:
    void Init(IRuneStoneMergeEventReceiver& receiver);

    Task<> PlayForgeAnimation() { return _forgeAnimator->PlayAnimationAndWait("Forge", true); }
    /// Ends at the blow that makes the new stones.
    Task<std::string> WaitForForgeEvent() { return _forgeAnimator->WaitForEvent(); }

    Ref<RuneItemGridAdapter> Grid;

private:
    Ref<ui::ButtonDefault> _closeButton;
    Ref<ui::ButtonDefault> _fadeButton;
    Ref<ui::ButtonDefault> _mergeButton;
    Ref<ui::AnimatorWrapper> _forgeAnimator;

    FIELDS_WITH_BASE(BaseWindow, Grid, _closeButton, _fadeButton, _mergeButton, _forgeAnimator)
};

class IRuneStoneMergeWindowService {
public:
    virtual ~IRuneStoneMergeWindowService() = default;

    virtual bool CanMergeRunes() const = 0;
    /// `onMerged` runs once the new stones have been granted.
    virtual void Show(Action onMerged) = 0;
};

/// Offers every merge that is possible, and makes them all at once.
class RuneStoneMergePresenter final : public ui::BasePresenter<RuneStoneMergeWindow>,
                                      public IRuneStoneMergeWindowService,
                                      public IRuneStoneMergeEventReceiver {
public:
    INJECT(RuneStoneMergePresenter(RuneStoneMergeCalculator& calculator, IRuneStoneInfoWindowService& infoWindow,
                                   ui::InputBlocker& inputBlocker, data::RewardClaimer& claimer))
        : _calculator(calculator), _infoWindow(infoWindow), _inputBlocker(inputBlocker), _claimer(claimer) {}

    bool CanMergeRunes() const override;
    void Show(Action onMerged) override;
    void OnCloseClicked() override { Launch(Window().Hide()); }
    void OnMergeClicked() override;

private:
    void OnWindowLoaded(RuneStoneMergeWindow& window) override;
    void UpdateRunes();
    Task<> Merge(std::vector<RuneSave> runes);
    Task<> ForgeAndHide();

    RuneStoneMergeCalculator& _calculator;
    IRuneStoneInfoWindowService& _infoWindow;
    ui::InputBlocker& _inputBlocker;
    data::RewardClaimer& _claimer;
    std::shared_ptr<RuneItemsCollectionPresenter> _list;
    /// Emptied by the tap that merges them, so that a second tap finds nothing.
    std::vector<RuneSave> _runesToMerge;
    Action _onMerged;
};

} // namespace meta
