/*
 * Shows how a battle ended, claims its rewards and lets a victory double them for an advert. Show
 * fills the window and claims at once, so closing the window grants nothing more.
 * X2RewardsPresenter calls back after a paid attempt, and the same reward list is then claimed a
 * second time. Both ways of closing, by click and by the timed defeat, meet in Close, which runs
 * the caller's action once.
 */
#include "battle/session/result/BattleResultWindowPresenter.h"

#include "data/constants/CommonConstantsConfig.h"
#include "data/localization/TextWrapper.h"
#include "data/resources/ResourceService.h"
#include "data/rewards/RewardClaimer.h"
#include "data/rewards/RewardUtils.h"
#include "framework/collections/RandomExtensions.h"
#include "framework/di/DiWrapper.h"
#include "services/ads/IAdsService.h"
#include "services/audio/AudioPlayer.h"
#include "ui/buttons/ButtonDefault.h"

namespace battle {

X2RewardsPresenter::X2RewardsPresenter(X2RewardsView& view, Action onAdsWatched, data::ResourceService& resourceService,
                                       services::IAdsService& adsService, data::CommonConstantsConfig& constants)
    : _view(view),
      _onAdsWatched(std::move(onAdsWatched)),
      _resourceService(resourceService),
      _adsService(adsService),
      _constants(constants) {
    view.Button->SetClickAction([this] {
        // The flag keeps further clicks from starting a second advert while one is awaited.
        if (!_isWaitingForAd)
            Launch(WatchAd());
    });
}

void X2RewardsPresenter::Show(bool isWin) {
    const int attempts = _resourceService.GetAmount(AttemptsResource);
    _view->Object().SetActive(isWin && !_constants.BattleExtraRewardUnlock()->IsLocked() && attempts > 0 &&
                              _adsService.IsAdsLoaded());
    _view->AttemptsText->SetParameter(attempts).Localize("#x2_rewards_attempts_text");
}

Task<> X2RewardsPresenter::WatchAd() {
    _isWaitingForAd = true;
    bool isWatched = false;
    try {
        isWatched = co_await _adsService.CheckBoughtOrShowRewardedAd(services::AdRewardType::X2Victory);
    } catch (const std::exception& failure) {
        // After a failure isWatched is still false, so no attempt is spent and the offer stays for
        // another try.
        Log::Exception(failure);
    }
    _isWaitingForAd = false;
    if (!isWatched)
        co_return;

    // The offer goes away before the rewards are added, so one victory is doubled at most once.
    _view->Object().SetActive(false);
    // The attempt is paid for only after the advert, and without it nothing is added.
    if (_resourceService.TrySpend(AttemptsResource, 1, services::SaveReason::X2VictoryRewards))
        _onAdsWatched();
}

void BattleResultWindowPresenter::OnWindowLoaded(BattleResultWindow& window) {
    window.Init(*this);
    _x2RewardsPresenter =
        DiWrapper::Create<X2RewardsPresenter>(*window.X2RewardsView, Action([this] { AddX2Rewards(); }));
}

void BattleResultWindowPresenter::Show(BattleResult battleResult, int starsCount,
                                       const data::RewardList& rewardsForKill, Action onClosed) {
    const bool isWin = battleResult == BattleResult::Win;
    // A defeat shown earlier may still be waiting to close itself, and would otherwise close this
    // new result.
    _selfClosing.StopAll();
    _onClosed = std::move(onClosed);

    Window().SetStars(battleResult, starsCount);
    Window().SetState(isWin);
    _x2RewardsPresenter->Show(isWin);
    services::AudioPlayer::Play(fmt::format("Battle{0}", battleResult));

    // Every result takes its draw, so that the random sequence after a battle does not hang on how it ended.
    const data::RewardData extraReward = DrawExtraReward();
    // Kept as it was before the claim, since AddX2Rewards claims from the same list again.
    _rewards = rewardsForKill;
    if (isWin)
        _rewards.push_back(extraReward);
    _generatedRewards = Claim();
    Window().SetRewards(_generatedRewards);

    if (isWin)
        Launch(Window().Show(true));
    else
        _selfClosing.Launch(ShowAndClose());
}

data::RewardData BattleResultWindowPresenter::DrawExtraReward() const {
    const std::vector<data::WeightedReward>& entries = _constants.BattleExtraRewardWeights();
    std::vector<int> weights;
    for (const data::WeightedReward& entry : entries)
        weights.push_back(entry.Weight);
    // The weights are gathered in the order of the entries, so the drawn index fits both lists. An
    // index outside the list, as with no entries, makes at() throw.
    return entries.at(RandomExtensions::GetRandomIndexByWeight(weights)).Reward;
}

data::RewardList BattleResultWindowPresenter::Claim() {
    return _rewardClaimer.ClaimOnly(_rewards, services::SaveReason::BattleEndRewardsClaimed);
}

void BattleResultWindowPresenter::AddX2Rewards() {
    // The second claim is appended and then merged: 100 gold claimed twice should show as one item
    // of 200, not as two of 100.
    std::ranges::copy(Claim(), std::back_inserter(_generatedRewards));
    _generatedRewards = data::RewardUtils::MergeRewards(_generatedRewards);
    Window().SetRewards(_generatedRewards);
}

Task<> BattleResultWindowPresenter::ShowAndClose() {
    co_await Window().Show(true);
    Close();
}

void BattleResultWindowPresenter::OnContinueClicked() {
    // Stops the pending self-closing of a defeat, so that the click alone closes it.
    _selfClosing.StopAll();
    Close();
}

void BattleResultWindowPresenter::Close() {
    // The exchange empties _onClosed before the action runs, so a second click or a late
    // self-closing finds nothing and does nothing. The action may also set up a new result without
    // having it wiped afterwards.
    if (const Action onClosed = std::exchange(_onClosed, {})) {
        Launch(Window().Hide());
        onClosed();
    }
}

} // namespace battle
