#pragma once

#include "ui/buttons/ButtonDefault.h"

namespace services {
class BattlesSaveData;
class ISaveLoadService;
} // namespace services

namespace app {

class ClaimBattleStarRewardsService;

/// The button that opens every waiting star chest.
class AllVictoryChestsClaimerView final : public Component {
public:
    void Init(Action onClicked) { _claimButton->SetClickAction(std::move(onClicked)); }
    void SetActive(bool isActive) { Object().SetActive(isActive); }

private:
    Ref<ui::ButtonDefault> _claimButton;

    FIELDS(_claimButton)
};

/// Claims the star chests of all the levels that were won, and hides its button while there are none.
class AllVictoryChestsClaimerPresenter final {
public:
    INJECT(AllVictoryChestsClaimerPresenter(AllVictoryChestsClaimerView& view, services::ISaveLoadService& saves,
                                            ClaimBattleStarRewardsService& starRewards));

    bool HasUnclaimedChests() const { return !GetClaimableLevels().empty(); }
    void UpdateView() { SetViewActive(true); }
    void SetViewActive(bool isActive) { _view->SetActive(isActive && HasUnclaimedChests()); }

    Event<> OnClaimed;

private:
    std::vector<int> GetClaimableLevels() const;
    void OnClaimClicked();

    Ref<AllVictoryChestsClaimerView> _view;
    services::BattlesSaveData& _battles;
    ClaimBattleStarRewardsService& _starRewards;
};

} // namespace app
