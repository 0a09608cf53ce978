/*
 * Splits the pass window into a view, a presenter for its list and a presenter for the whole. The
 * view reports clicks through IBattlePassWindowEventReceiver and is told what to show; the list
 * presenter reports claims through a callback. BattlePassWindowPresenter joins them in
 * OnWindowLoaded and offers itself to others as IBattlePassWindowService.
 */
#pragma once

#include "engine/canvas/CircularList.h"
#include "meta/progression/battlepass/BattlePassStepsCorePresenter.h"
#include "meta/progression/battlepass/IBattlePassWindowService.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/windows/BasePresenter.h"

namespace data {
class RewardClaimer;
}

namespace meta {

class IBattlePassService;
class IPremiumPassWindowService;

class IBattlePassWindowEventReceiver {
public:
    virtual ~IBattlePassWindowEventReceiver() = default;

    virtual void OnCloseClicked() = 0;
    virtual void OnBuyPassButtonClicked() = 0;
};

/// The ladder of the season, under the points towards the next step and the time left.
class BattlePassWindow final : public ui::BaseWindow {
public:
    void Init(IBattlePassWindowEventReceiver& receiver);
    // fillAmount runs from 0 to 1; level is the target step's index.
    void SetTarget(float fillAmount, std::string pointsText, int level);
    void SetBuyButtonActive(bool isActive) { _buyPremiumButton->Object().SetActive(isActive); }
    void SetTimeLeft(TimeSpan timeLeft);

    // Public because BattlePassWindowPresenter hands it to the list presenter.
    Ref<CircularList> ScrollList;

private:
    Ref<ui::ButtonListener> _buyPremiumButton;
    Ref<ui::ButtonDefault> _backButton;
    Ref<Image> _passPointsFillAmount;
    Ref<Label> _passPointsFillText;
    Ref<Label> _passNumberText;
    Ref<Label> _battlePassTimerText;

    FIELDS_WITH_BASE(BaseWindow, ScrollList, _buyPremiumButton, _backButton, _passPointsFillAmount, _passPointsFillText,
                     _passNumberText, _battlePassTimerText)
};

/// Fills the list of the pass window, and records the claims that are made in it.
class BattlePassStepsViewPresenter final {
public:
    using StepClaimedAction = std::function<void(const BattlePassLineItemContent&, BattlePassType line)>;

    // The window's presenter supplies the first two arguments when it creates this object.
    INJECT(BattlePassStepsViewPresenter(StepClaimedAction onStepClaimed, Ref<CircularList> view,
                                        BattlePassStepsCorePresenter& steps, services::ISaveLoadService& saves))
        : _onStepClaimed(std::move(onStepClaimed)), _view(std::move(view)), _steps(steps), _saveLoadService(saves) {}

    // Comes before the first Refresh, as it gives the list its box count and filler.
    void Setup();
    /// Redraws the list at the step that matters most.
    void Refresh();

private:
    // Takes a box number, and does nothing unless that line is ready to claim.
    void Claim(int boxIndex, BattlePassType line);

    // Runs after the claim is marked and before the list is redrawn. Its content was built
    // earlier, so it still says ReadyToClaim.
    StepClaimedAction _onStepClaimed;
    Ref<CircularList> _view;
    BattlePassStepsCorePresenter& _steps;
    services::ISaveLoadService& _saveLoadService;
};

/// Pays the steps of the pass, and rolls an ended season over when the window opens.
class BattlePassWindowPresenter final : public ui::BasePresenter<BattlePassWindow>,
                                        public IBattlePassWindowService,
                                        public IBattlePassWindowEventReceiver {
public:
    INJECT(BattlePassWindowPresenter(services::ISaveLoadService& saves, data::RewardClaimer& rewardClaimer,
                                     IPremiumPassWindowService& premiumPassWindow, BattlePassStepsCorePresenter& steps,
                                     data::ResourceService& resources, IBattlePassService& battlePass));

    void Show() override;
    void UpdateItems() override;
    void OnCloseClicked() override;
    // A click handler cannot await, so the purchase runs on its own.
    void OnBuyPassButtonClicked() override { Launch(BuyPass()); }

private:
    void OnWindowLoaded(BattlePassWindow& window) override;
    void OnStepClaimed(const BattlePassLineItemContent& item, BattlePassType passType);
    void RollSeasonOver();
    Task<> BuyPass();
    Task<> RunTimer(CancellationToken token);

    services::ISaveLoadService& _saveLoadService;
    data::RewardClaimer& _rewardClaimer;
    IPremiumPassWindowService& _premiumPassWindowService;
    BattlePassStepsCorePresenter& _steps;
    data::ResourceService& _resourceService;
    IBattlePassService& _battlePassService;
    // Null until the window is loaded.
    std::shared_ptr<BattlePassStepsViewPresenter> _stepsViewPresenter;
    // Governs the running countdown: renewed by Show, cancelled on close.
    CancellationSource _cts;
};

} // namespace meta
