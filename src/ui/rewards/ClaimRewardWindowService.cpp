/*
 * Takes a list of rewards, lets a unit that was just added have its own window first, and then
 * puts the whole list into the reward window. The service decides what to announce and when; the
 * presenter fills the window, blocks input briefly and holds back pushes until the window is
 * closed. Both steps run as launched tasks, so a call to Show returns without waiting for the
 * player.
 */
#include "ui/rewards/ClaimRewardWindowService.h"

#include "data/rewards/RewardUtils.h"
#include "meta/collection/celebration/INewUnitWindowService.h"
#include "meta/collection/units/UnitInfoDataService.h"
#include "ui/input/InputBlocker.h"
#include "ui/popups/PushWindowService.h"

#include <algorithm>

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
    // Raises the window without lowering one that is higher already: an order of 120 becomes 300,
    // while 450 stays 450.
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
    // Hiding takes time, and Show may have opened the window again meanwhile. Pushes then stay
    // blocked until a later close finds the window hidden.
    if (!Window().IsShown())
        _pushWindowService.UnblockPushes(BlockKey);
}

ClaimRewardWindowService::ClaimRewardWindowService(ClaimRewardWindowPresenter& presenter,
                                                   meta::INewUnitWindowService& newUnitWindow,
                                                   meta::UnitInfoDataService& unitInfoData)
    : _presenter(presenter), _newUnitWindow(newUnitWindow), _unitInfoData(unitInfoData) {}

void ClaimRewardWindowService::Show(const data::RewardList& rewards, const std::optional<std::string>& customTitle) {
    if (!rewards.empty())
        Launch(ShowAsync(rewards, customTitle));
}

Task<> ClaimRewardWindowService::ShowAsync(data::RewardList rewards, std::optional<std::string> customTitle) {
    // The search stops at the first match, so one unit at most gets its own window, even when
    // several are new.
    const auto newUnit = std::ranges::find_if(rewards, [&](const data::RewardData& reward) {
        return data::RewardUtils::IsUnitReward(reward) && _unitInfoData.IsJustAddedCard(reward, rewards);
    });
    if (newUnit != rewards.end()) {
        co_await _newUnitWindow.ShowAsync(_unitInfoData.ToUnitInfoData(*newUnit));
        // A lone unit has just been shown, so a second window would only repeat it. With two or
        // more rewards the full list follows, the unit included.
        if (rewards.size() < 2)
            co_return;
    }
    _presenter.Show(rewards, customTitle);
}

} // namespace ui
