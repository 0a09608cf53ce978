/*
 * Keeps the gift button in step with the novice rewards: hidden, counting down or ready to claim.
 * `UpdateView` decides whether the button shows and starts the ticking, and `UpdateTimer` switches
 * between countdown and badge.
 */
#include "meta/progression/daily/CustomDailyRewardButtonPresenter.h"

#include "data/constants/CommonConstantsConfig.h"
#include "meta/progression/daily/ICustomDailyRewardWindowService.h"
#include "meta/progression/daily/NoviceRewardsService.h"
#include "services/timers/TimersUpdateService.h"

namespace meta {

CustomDailyRewardButtonPresenter::CustomDailyRewardButtonPresenter(Ref<ui::ButtonDefault> view,
                                                                   Ref<ui::TimerWidget> timerWidget,
                                                                   NoviceRewardsService& noviceRewards,
                                                                   ICustomDailyRewardWindowService& window,
                                                                   data::CommonConstantsConfig& constants,
                                                                   services::TimersUpdateService& timers)
    : _view(std::move(view)),
      _timerWidget(std::move(timerWidget)),
      _noviceRewardsService(noviceRewards),
      _constants(constants),
      _timersUpdateService(timers) {
    // Stays hidden until `UpdateView` or `SetViewActive` is called.
    _view->SetActive(false);
    // The window service is held by reference and must outlive the button's action. The callback
    // refreshes the button after a claim.
    _view->SetClickAction([this, &window] { window.Show([this] { UpdateView(); }); });
}

void CustomDailyRewardButtonPresenter::UpdateView() {
    const data::UnlockPtr& unlock =
        _constants.MainButtonsExtraUnlocks().at(app::MainExtraButtonType::FirstNoviceReward);
    const bool isShown = _noviceRewardsService.HasActiveReward() && !unlock->IsLocked();
    _view->SetActive(isShown);
    // Comes before the early return, so that a hidden button does not go on ticking.
    _timerUpdate.Reset();
    if (!isShown)
        return;
    // Must be stored before `UpdateTimer` runs, since that call drops the subscription again when
    // the gift is ready.
    _timerUpdate = _timersUpdateService.RegisterForShortUpdate(*this, [this](TimeSpan) { UpdateTimer(); });
    UpdateTimer();
}

void CustomDailyRewardButtonPresenter::SetViewActive(bool isActive) {
    _view->SetActive(isActive);
    // `UpdateView` may hide the button again if no gift is left or the feature is locked.
    if (isActive)
        UpdateView();
}

void CustomDailyRewardButtonPresenter::UpdateTimer() {
    const bool canClaim = _noviceRewardsService.CanClaim();
    _view->SetPimpActive(canClaim);
    _timerWidget->SetActive(!canClaim);
    // Nothing is left to count down; the next `UpdateView` starts a new subscription if needed.
    if (canClaim)
        _timerUpdate.Reset();
    else
        _timerWidget->SetEndTime(_noviceRewardsService.GetTimeToClaim(), "#available_in_time");
}

} // namespace meta
