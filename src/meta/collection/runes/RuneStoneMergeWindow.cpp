/*
 * Shows the stones that can be merged and runs the merge in step with the forge animation.
 * `UpdateRunes` asks the calculator for the stones and keeps that same list for the merge, so what
 * is shown is what gets consumed. A tap on the merge button hands the list to `Merge`, which
 * blocks input, waits for the animation's event, exchanges the stones, claims the new ones and
 * calls back whoever opened the window.
 */
#include "meta/collection/runes/RuneStoneMergeWindow.h"

#include "data/rewards/RewardClaimer.h"
#include "framework/di/DiWrapper.h"
#include "meta/collection/runes/RuneStoneInfoWindow.h"
#include "meta/collection/runes/RuneStoneMergeCalculator.h"
#include "services/audio/AudioPlayer.h"
#include "ui/input/InputBlocker.h"

namespace meta {

REGISTER_COMPONENT(RuneStoneMergeWindow)

namespace {

constexpr const char* ForgeBlockKey = "RuneStoneMergeWindow_Forge";

} // namespace

void RuneStoneMergeWindow::Init(IRuneStoneMergeEventReceiver& receiver) {
    _closeButton->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
    _fadeButton->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
    _mergeButton->SetClickAction([&receiver] { receiver.OnMergeClicked(); });
}

bool RuneStoneMergePresenter::CanMergeRunes() const {
    return _calculator.HasRunesToMerge();
}

void RuneStoneMergePresenter::Show(Action onMerged) {
    _onMerged = std::move(onMerged);
    Launch(Window().Show());
    // `_list` is created in `OnWindowLoaded`, so the window has to be loaded before this call.
    UpdateRunes();
    _list->ScrollToTop();
}

void RuneStoneMergePresenter::OnMergeClicked() {
    if (!_runesToMerge.empty())
        Launch(Merge(std::exchange(_runesToMerge, {})));
}

void RuneStoneMergePresenter::OnWindowLoaded(RuneStoneMergeWindow& window) {
    window.Init(*this);
    const RuneClickAction showInfo = [this](const RuneSave& rune) {
        // The stones may have changed while the info window was open, so the list to merge is
        // taken anew.
        _infoWindow.Show(rune, [this] { UpdateRunes(); });
    };
    _list = DiWrapper::Create<RuneItemsCollectionPresenter>(*window.Grid, showInfo);
}

void RuneStoneMergePresenter::UpdateRunes() {
    _runesToMerge = _calculator.GetRunesToMerge();
    _list->SetupRunes(_runesToMerge, false);
}

// The stones are taken by value, so the coroutine still owns them after its wait.
Task<> RuneStoneMergePresenter::Merge(std::vector<RuneSave> runes) {
    _inputBlocker.AddBlocker(ForgeBlockKey);
    // Launched rather than awaited: the animation must run while this task waits for its event,
    // and the window then hides by itself.
    Launch(ForgeAndHide());
    services::AudioPlayer::Play("Merge");
    co_await Window().WaitForForgeEvent();
    // Lifted first, so that a merge that fails cannot leave the game deaf. No tap can come in between.
    _inputBlocker.RemoveBlocker(ForgeBlockKey);

    if (const data::RewardList stones = _calculator.MergeRunesAndGenerateNewOnes(runes); !stones.empty())
        _claimer.ClaimAndShow(stones, services::SaveReason::RuneStonesMerged);
    // This also runs when nothing was merged.
    if (_onMerged)
        _onMerged();
}

Task<> RuneStoneMergePresenter::ForgeAndHide() {
    co_await Window().PlayForgeAnimation();
    co_await Window().Hide();
}

} // namespace meta
