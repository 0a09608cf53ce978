#include "ui/rewards/ClaimRewardWindowService.h"

#include "data/rewards/RewardUtils.h"
#include "ui/input/InputBlocker.h"
#include "ui/popups/PushWindowService.h"

namespace ui {

ClaimRewardWindowPresenter::ClaimRewardWindowPresenter(InputBlocker& inputBlocker, PushWindowService& pushWindowService)
    : _inputBlocker(inputBlocker), _pushWindowService(pushWindowService) {}

void ClaimRewardWindowPresenter::Show(const data::RewardList& rewards, const std::optional<std::string>& customTitle) {
    constexpr int AboveOtherWindows = 300;
    Window().SetRewardsData(data::RewardUtils::MergeRewards(rewards));
    Window().SetTitle(customTitle.value_or(DefaultTitle));
    _pushWindowService.BlockPushes(BlockKey);
    Launch(BlockInput());
    Launch(Window().Show());
    Window().SetOrder(std::max(Window().Order(), AboveOtherWindows));
}

/// So that the tap which claimed the rewards cannot close them too. It counts real time, or a paused game would stay
/// blocked for good.
Task<> ClaimRewardWindowPresenter::BlockInput() {
    constexpr float BlockSeconds = 0.3f;
    _inputBlocker.AddBlocker(BlockKey);
    co_await DelayUnscaled(BlockSeconds);
    _inputBlocker.RemoveBlocker(BlockKey);
}

Task<> ClaimRewardWindowPresenter::Close() {
    co_await Window().Hide();
    if (!Window().IsShown())
        _pushWindowService.UnblockPushes(BlockKey);
}

ClaimRewardWindowService::ClaimRewardWindowService(ClaimRewardWindowPresenter& presenter) : _presenter(presenter) {}

void ClaimRewardWindowService::Show(const data::RewardList& rewards, const std::optional<std::string>& customTitle) {
    if (!rewards.empty())
        _presenter.Show(rewards, customTitle);
}

} // namespace ui
