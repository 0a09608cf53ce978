/*
 * Fills the battle result window: outcome, stars and reward items, with both ways of closing it
 * reported as the same click.
 */
#include "battle/session/result/BattleResultWindow.h"

#include "data/localization/TextWrapper.h"
#include "engine/canvas/Image.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/rewards/RewardItem.h"

namespace battle {

REGISTER_COMPONENT(X2RewardsView)
REGISTER_COMPONENT(BattleResultWindow)

void BattleResultWindow::Init(IBattleResultWindowEventReceiver& receiver) {
    _fadeButton->SetClickAction([&receiver] { receiver.OnContinueClicked(); });
    _continueButton->SetClickAction([&receiver] { receiver.OnContinueClicked(); });
}

void BattleResultWindow::SetState(bool isWin) {
    _victoryGameObject->SetActive(isWin);
    _victoryButtonsContainer->SetActive(isWin);
    _looseGameObject->SetActive(!isWin);
    // A victory locks the fade, so a tap beside the buttons does not close it; a defeat hides the
    // victory buttons and leaves the fade open to taps.
    _fadeButton->SetLocked(isWin, true);
}

void BattleResultWindow::SetStars(BattleResult battleResult, int starsCount) {
    for (int i = 0; i < std::ssize(_stars); ++i) {
        _stars[i]->Object().SetActive(battleResult == BattleResult::Win);
        // With three images and a starsCount of 2, indexes 0 and 1 get the lit sprite and index 2
        // the unlit one.
        _stars[i]->SetSprite(i < starsCount ? _starOnSprite : _starOffSprite);
    }
}

void BattleResultWindow::SetRewards(const data::RewardList& rewards) {
    _rewardsPanel->SetActive(!rewards.empty());
    ui::SetupRewardItems(_rewardItems, rewards);
}

} // namespace battle
