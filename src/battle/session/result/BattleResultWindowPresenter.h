#pragma once

#include "battle/session/result/BattleResultWindow.h"
#include "battle/session/result/IBattleResultWindowService.h"
#include "data/resources/ResourceType.h"
#include "ui/windows/BasePresenter.h"

namespace data {
class CommonConstantsConfig;
class ResourceService;
class RewardClaimer;
} // namespace data
namespace services {
class IAdsService;
}

namespace battle {

/// Offers to double the rewards for one attempt and an advert.
class X2RewardsPresenter final : public Owner {
public:
    static constexpr data::ResourceType AttemptsResource = data::ResourceType::X2VictoryAttempt;

    INJECT(X2RewardsPresenter(X2RewardsView& view, Action onAdsWatched, data::ResourceService& resourceService,
                              services::IAdsService& adsService, data::CommonConstantsConfig& constants));

    void Show(bool isWin);

private:
    Task<> WatchAd();

    Ref<X2RewardsView> _view;
    Action _onAdsWatched;
    data::ResourceService& _resourceService;
    services::IAdsService& _adsService;
    data::CommonConstantsConfig& _constants;
    bool _isWaitingForAd = false;
};

/// Grants the rewards as it opens. A victory waits for the player; a defeat closes by itself.
class BattleResultWindowPresenter final : public ui::BasePresenter<BattleResultWindow>,
                                          public IBattleResultWindowService,
                                          public IBattleResultWindowEventReceiver {
public:
    INJECT(BattleResultWindowPresenter(data::RewardClaimer& rewardClaimer, data::CommonConstantsConfig& constants))
        : _rewardClaimer(rewardClaimer), _constants(constants) {}

    void Show(BattleResult battleResult, int starsCount, const data::RewardList& rewardsForKill,
              Action onClosed) override;
    void OnContinueClicked() override;

private:
    void OnWindowLoaded(BattleResultWindow& window) override;
    data::RewardData DrawExtraReward() const;
    data::RewardList Claim();
    void AddX2Rewards();
    Task<> ShowAndClose();
    void Close();

    data::RewardClaimer& _rewardClaimer;
    data::CommonConstantsConfig& _constants;
    std::shared_ptr<X2RewardsPresenter> _x2RewardsPresenter;
    /// Empty once the result was closed.
    Action _onClosed;
    /// What one grant holds, with its random rewards not yet drawn.
    data::RewardList _rewards;
    data::RewardList _generatedRewards;
    TaskScope _selfClosing;
};

} // namespace battle
