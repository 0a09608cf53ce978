/*
 * Wires the pass window to its data: the view sets texts and forwards clicks,
 * BattlePassStepsViewPresenter fills the list and marks claims, and BattlePassWindowPresenter
 * pays, saves and runs the countdown. A click on a reward goes to Claim, which marks the step in
 * the progress, and from there to OnStepClaimed, which pays and saves it. The window must be
 * loaded by the time UpdateItems runs, since OnWindowLoaded creates the list presenter it uses.
 */
#include "meta/progression/battlepass/BattlePassWindow.h"

#include "data/localization/LocalizationService.h"
#include "data/resources/ResourceService.h"
#include "data/rewards/RewardClaimer.h"
#include "framework/di/DiWrapper.h"
#include "framework/tasks/TaskUtils.h"
#include "meta/progression/battlepass/BattlePassItems.h"
#include "meta/progression/battlepass/IBattlePassService.h"
#include "meta/progression/battlepass/IPremiumPassWindowService.h"
#include "services/analytics/StatisticsService.h"
#include "services/progress/PlayerProgress.h"

namespace meta {
namespace {

constexpr int DefaultRoadMapId = 0;
constexpr float TimerDelay = 0.5f;

} // namespace

using services::SaveReason;

REGISTER_COMPONENT(BattlePassWindow)

void BattlePassWindow::Init(IBattlePassWindowEventReceiver& receiver) {
    // The click actions hold a reference, so the receiver must outlive them.
    _backButton->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
    _buyPremiumButton->SetClickAction([&receiver] { receiver.OnBuyPassButtonClicked(); });
}

void BattlePassWindow::SetTarget(float fillAmount, std::string pointsText, int level) {
    _passPointsFillAmount->SetFillAmount(fillAmount);
    _passPointsFillText->SetText(std::move(pointsText));
    _passNumberText->SetText(std::to_string(level));
}

void BattlePassWindow::SetTimeLeft(TimeSpan timeLeft) {
    // The time is negative while an ended season waits to be rolled over; it then shows as zero.
    _battlePassTimerText->SetText(data::LocalizationService::GetTimeSpanString(std::max(timeLeft, TimeSpan())));
}

void BattlePassStepsViewPresenter::Setup() {
    _view->Initialize(_steps.BoxCount(), [this](ListBox& box) {
        // Copied into the claim action, so a click claims for the content the box had when it was
        // set up.
        const int index = box.ContentId();
        dynamic_cast<BattlePassItemSelector&>(box).Setup(_steps.CreateListContent(index),
                                                         [this, index](BattlePassType line) { Claim(index, line); });
    });
}

void BattlePassStepsViewPresenter::Refresh() {
    // The list takes a number two below the box: 0 for the first step, which is box 2.
    _view->Refresh(_steps.TryGetFirstUnclaimedStepIndexOrLastClaimed() -
                   BattlePassStepsCorePresenter::ExtraBottomStepsCount);
}

void BattlePassStepsViewPresenter::Claim(int boxIndex, BattlePassType line) {
    // Read afresh, since what the box shows may be out of date.
    const BattlePassLineItemContent content = _steps.CreateListContent(boxIndex);
    if (content.GetItem(line).State != ui::RewardState::ReadyToClaim)
        return;
    // Marked before it is paid, so a second click finds the step claimed and stops above.
    _saveLoadService.Progress().BattlePass.AddClaimedStep(static_cast<int>(line), content.StepProgress);
    _onStepClaimed(content, line);
    _view->Refresh();
}

BattlePassWindowPresenter::BattlePassWindowPresenter(services::ISaveLoadService& saves,
                                                     data::RewardClaimer& rewardClaimer,
                                                     IPremiumPassWindowService& premiumPassWindow,
                                                     BattlePassStepsCorePresenter& steps,
                                                     data::ResourceService& resources, IBattlePassService& battlePass)
    : _saveLoadService(saves),
      _rewardClaimer(rewardClaimer),
      _premiumPassWindowService(premiumPassWindow),
      _steps(steps),
      _resourceService(resources),
      _battlePassService(battlePass) {}

void BattlePassWindowPresenter::OnWindowLoaded(BattlePassWindow& window) {
    const BattlePassStepsViewPresenter::StepClaimedAction onStepClaimed =
        std::bind_front(&BattlePassWindowPresenter::OnStepClaimed, this);
    _stepsViewPresenter = DiWrapper::Create<BattlePassStepsViewPresenter>(onStepClaimed, window.ScrollList);
    _stepsViewPresenter->Setup();
    window.Init(*this);
}

void BattlePassWindowPresenter::Show() {
    Launch(Window().Show());
    // Rolled over before the draw, so the list and target already belong to the new season.
    if (_battlePassService.SeasonEnded())
        RollSeasonOver();
    UpdateItems();
    // Ends the countdown of an earlier Show, so that two do not run at once.
    TaskUtils::CancelAndCreateCancellationTokenSource(_cts);
    Launch(RunTimer(_cts.Token()));
}

void BattlePassWindowPresenter::UpdateItems() {
    // The level shown is the index of the target step, counted from 0.
    Window().SetTarget(_steps.TargetFillAmount(), _steps.TargetPointsText(), _steps.CurrentStateTargetStep());
    Window().SetBuyButtonActive(!_battlePassService.HasPremium());
    _stepsViewPresenter->Refresh();
}

void BattlePassWindowPresenter::OnCloseClicked() {
    _cts.Cancel();
    Launch(Window().Hide());
}

void BattlePassWindowPresenter::OnStepClaimed(const BattlePassLineItemContent& item, BattlePassType passType) {
    const data::RewardData& reward = item.GetReward(passType);
    _rewardClaimer.ClaimAndShow({reward}, SaveReason::BattlePassStepClaimed);
    RewardClaimed.Invoke();
    // Both step and battle_level carry points: those that reach the step, and the player's total.
    services::StatisticsService::SendEvent("battlepass_claimed", {{"step", std::to_string(item.StepProgress)},
                                                                  {"battle_level", std::to_string(_steps.Points())},
                                                                  {"roadmap_id", std::to_string(DefaultRoadMapId)}});
    _saveLoadService.SaveProgress(SaveReason::BattlePassStepClaimed,
                                  fmt::format("StepProgress {0}, rewards {1}", item.StepProgress, reward.ToString()));
}

// The order matters. Unclaimed rewards are worked out from points, pass and claim marks, so they
// come first: clearing the marks earlier would pay claimed steps again, and the new season's
// common pass would lock the premium line.
void BattlePassWindowPresenter::RollSeasonOver() {
    _rewardClaimer.ClaimAndShow(_steps.GetAllUnclaimedRewards(), SaveReason::BattlePassStepClaimed);
    _saveLoadService.Progress().BattlePass.ResetClaimedStepsForRoadmap();
    _battlePassService.CompleteNewSeason();
    // The points go last: whoever hears of their change must find the new season.
    _resourceService.TrySpend(data::ResourceType::BattlePassPoint, _steps.Points(), SaveReason::BattlePassNewSeason);
    _saveLoadService.SaveProgress(SaveReason::BattlePassNewSeason, "Claimed unclaimed rewards");
}

// After a close without a purchase this stays suspended until the next ShowAndBuy answers it with
// false.
Task<> BattlePassWindowPresenter::BuyPass() {
    if (co_await _premiumPassWindowService.ShowAndBuy()) {
        UpdateItems();
        PremiumPassBought.Invoke();
    }
}

// The token is a copy, so an old loop still sees its own cancellation after _cts is replaced. A
// season that ends meanwhile just shows zero here; the next Show rolls it over.
Task<> BattlePassWindowPresenter::RunTimer(CancellationToken token) {
    while (!token.IsCancelled()) {
        Window().SetTimeLeft(_battlePassService.TimeToNextSeason());
        co_await Delay(TimerDelay);
    }
}

} // namespace meta
