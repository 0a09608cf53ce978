/*
 * Fills the gift window, keeps its claim button and countdown current, and handles claiming and
 * closing. `Show` dresses the window before it appears and subscribes to the timer, and `Close`
 * ends both.
 */
#include "meta/progression/daily/CustomDailyRewardWindow.h"

#include "data/rewards/RewardUtils.h"
#include "meta/collection/units/UnitInfoDataService.h"
#include "meta/progression/daily/NoviceRewardsService.h"
#include "services/timers/TimersUpdateService.h"

namespace meta {

REGISTER_COMPONENT(CustomDailyRewardWindow)

void CustomDailyRewardWindow::Init(ICustomDailyRewardEventReceiver& receiver) {
    // The receiver is captured by reference, so it must outlive these actions.
    OfferView->SetCloseClickAction([&receiver] { receiver.OnCloseClicked(); });
    _fadeButton->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
    _claimButton->SetClickAction([&receiver] { receiver.OnClaimClicked(); });
}

void CustomDailyRewardPresenter::Show(Action onRewardClaimed) {
    _onRewardClaimed = std::move(onRewardClaimed);
    // At least one unclaimed gift must be left, as this reads the next one in the list.
    ShowGift(_noviceRewardsService.GetRewardToClaim().Rewards);
    _timerUpdate = _timersUpdateService.RegisterForShortUpdate(*this, [this](TimeSpan) { UpdateTimer(); }, true);
    Launch(Window().Show());
}

void CustomDailyRewardPresenter::ShowGift(const data::RewardList& rewards) {
    // The first unit in the gift becomes the face of the offer; a gift without one is a
    // configuration error.
    const auto unit =
        std::ranges::find_if(rewards, [](const auto& reward) { return data::RewardUtils::IsUnitReward(reward); });
    if (unit == rewards.end())
        Fail("The gift '{0}' holds no unit", data::RewardUtils::ToString(rewards));

    const UnitInfoData info = _infoDataService.ToUnitInfoData(*unit);
    OfferView& view = *Window().OfferView;
    view.ResetVisual();
    view.SetupTexts(info.Name, info.SkillDescrKey);
    view.SetupUnitCard(info, *unit);
    // The bonus is optional, and just the first resource is shown.
    const auto bonus = std::ranges::find(rewards, data::RewardType::Resource, &data::RewardData::Type);
    if (bonus != rewards.end())
        view.SetupBonus(*bonus, "#offer_bonus_reward_claim");
}

void CustomDailyRewardPresenter::UpdateTimer() {
    const bool canClaim = _noviceRewardsService.CanClaim();
    Window().SetClaimButtonActive(canClaim);
    Window().OfferView->SetTimerActive(!canClaim);
    if (!canClaim)
        Window().OfferView->SetEndTime(_noviceRewardsService.GetTimeToClaim(), "#available_in_time");
}

void CustomDailyRewardPresenter::OnCloseClicked() {
    // A ready gift is not lost by closing: the press turns into a claim.
    if (_noviceRewardsService.CanClaim())
        OnClaimClicked();
    else
        Close();
}

void CustomDailyRewardPresenter::OnClaimClicked() {
    if (!_noviceRewardsService.CanClaim())
        return;
    // Claiming comes before the callback, so that whoever refreshes there already sees the gift as
    // taken.
    _noviceRewardsService.ClaimRewards();
    if (_onRewardClaimed)
        _onRewardClaimed();
    Close();
}

void CustomDailyRewardPresenter::Close() {
    // Otherwise the ticks would go on updating a window that is being hidden.
    _timerUpdate.Reset();
    Launch(Window().Hide());
}

} // namespace meta
