/*
 * Connects the loot window's close button to its receiver and fills the window with rewards.
 */
#include "app/raid/FastRaidResultWindow.h"

#include "framework/di/DiWrapper.h"
#include "meta/progression/rewards/RewardsCollectionPresenter.h"

namespace app {

REGISTER_COMPONENT(FastRaidResultWindow)

void FastRaidResultWindow::Init(IFastRaidResultEventReceiver& receiver) {
    _closeButton->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
}

void FastRaidResultPresenter::Show(const data::RewardList& rewards) {
    Launch(Window().Show());
    // The collection presenter is created in OnWindowLoaded, so the window must have been loaded
    // by the time this line runs.
    _rewardsCollectionPresenter->SetupItems(rewards);
}

void FastRaidResultPresenter::OnWindowLoaded(FastRaidResultWindow& window) {
    window.Init(*this);
    _rewardsCollectionPresenter = DiWrapper::Create<meta::RewardsCollectionPresenter>(window.RewardsContainer);
}

} // namespace app
