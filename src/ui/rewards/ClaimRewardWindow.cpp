/*
 * Prepares the reward slots, then reveals the items one by one when the window's animator raises
 * its event. `SetRewardsData` has to come before that event, since it decides how many items
 * appear.
 */
#include "ui/rewards/ClaimRewardWindow.h"

namespace ui {

REGISTER_COMPONENT(ClaimRewardWindow)

void ClaimRewardWindow::Init(IClaimRewardWindowEventReceiver& receiver) {
    for (const Ref<ButtonDefault>& button : _closeButtons)
        button->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
    Listen(_windowAnimator->Animator().EventRaised, [this](const std::string& name) {
        if (name == "ShowRewardsAnimation")
            _appearing.Launch(ShowRewardsAnimation());
    });
}

void ClaimRewardWindow::SetRewardsData(const data::RewardList& rewards) {
    // A reveal still running would go on switching on items that are being refilled here.
    _appearing.StopAll();
    // Five rewards with three items show three; two rewards leave the third slot off.
    _shownCount = std::min(rewards.size(), _rewardItems.size());
    for (size_t i = 0; i < _rewardItems.size(); ++i) {
        _slots.at(i)->SetActive(i < _shownCount);
        // Hidden even in a used slot, until the reveal reaches it.
        _rewardItems[i]->Object().SetActive(false);
        if (i < _shownCount)
            _rewardItems[i]->Init(rewards[i]);
    }
}

Task<> ClaimRewardWindow::ShowRewardsAnimation() {
    for (size_t i = 0; i < _shownCount; ++i) {
        _rewardItems[i]->Object().SetActive(true);
        _rewardItems[i]->Animate();
        co_await DelayUnscaled(_rewardHappenDelay);
    }
}

} // namespace ui
