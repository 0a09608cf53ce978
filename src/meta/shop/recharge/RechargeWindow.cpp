/*
 * Shows the current gift and turns a tap into either a claim or a trip to the bank. The window
 * only fills its widgets and forwards taps; the presenter reads the saved state on each tap to
 * decide what they mean. Claiming goes through the closing path, so an earned gift is given
 * however the window is closed by its buttons.
 */
#include "meta/shop/recharge/RechargeWindow.h"

#include "data/presets/SpritePreset.h"
#include "data/rewards/RewardClaimer.h"
#include "meta/collection/units/UnitInfoDataService.h"
#include "meta/shop/bank/IBankWindowService.h"
#include "meta/shop/recharge/RechargesConfig.h"
#include "services/progress/PlayerProgress.h"

namespace meta {

REGISTER_COMPONENT(RechargeWindow)

void RechargeWindow::Init(IRechargeWindowEventReceiver& receiver) {
    // The handlers keep a reference to the receiver, which must outlive them.
    _closeButton->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
    _fadeButton->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
    _claimButton->SetClickAction([&receiver] { receiver.OnClaimClicked(); });
}

void RechargeWindow::Setup(const RechargeData& recharge, const UnitInfoData& unit, bool canClaim) {
    _unitInfoCard->Init(unit);
    // `at` throws for an empty reward list, so a gift needs at least one reward.
    _unitInfoCard->SetRewardQuantity(recharge.Rewards.at(0).Quantity);
    _title->Localize(recharge.Title);
    _descr->Localize(recharge.Descr);
    _claimButton
        ->SetSprite(data::SpritePreset::Instance().TryGetCommonSprite(canClaim ? "button_gold" : "button_green", 0))
        .Localize(canClaim ? "#button_claim" : "#go_to_shop");
    _claimFx->SetActive(canClaim);
}

RechargeWindowPresenter::RechargeWindowPresenter(services::ISaveLoadService& saves, IBankWindowService& bank,
                                                 data::RewardClaimer& rewardClaimer, UnitInfoDataService& infoData)
    : _saveData(saves.Progress().Recharges),
      _bankWindowService(bank),
      _rewardClaimer(rewardClaimer),
      _infoDataService(infoData) {}

void RechargeWindowPresenter::Show(const RechargeData& recharge) {
    // Kept for a later Claim, so the row must stay in place while the window is open.
    _recharge = &recharge;
    Window().Setup(recharge, _infoDataService.ToUnitInfoData(recharge.Rewards.at(0)), _saveData.CanClaim());
    Launch(Window().Show());
}

void RechargeWindowPresenter::OnCloseClicked() {
    // Closing an earned gift claims it too, before the window hides.
    if (_saveData.CanClaim())
        Claim();
    Launch(Window().Hide());
}

void RechargeWindowPresenter::OnClaimClicked() {
    // Read before OnCloseClicked, which may claim the gift and so change the answer; otherwise a
    // player who has just claimed could be sent to the bank.
    const bool wasEarned = _saveData.CanClaim();
    OnCloseClicked();
    if (!wasEarned)
        _bankWindowService.Show(BankPageType::Offers);
}

// The claim is marked before the save, so that the saved progress includes it.
void RechargeWindowPresenter::Claim() {
    _rewardClaimer.ClaimAndShow(_recharge->Rewards, services::SaveReason::ClaimRecharge);
    _saveData.ClaimRecharge(_recharge->Id);
    _saveData.Save(services::SaveReason::ClaimRecharge, _recharge->Id);
}

} // namespace meta
