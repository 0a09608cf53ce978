/*
 * Content flows downwards: the selector shows a step, the information panel or neither, the line
 * item fills the progress bar and two rewards, and the small item shows one reward's state. A
 * click travels back up through the claim action with the pass type of the reward clicked.
 */
#include "meta/progression/battlepass/BattlePassItems.h"

namespace meta {

REGISTER_COMPONENT(BattlePassSmallItem)
REGISTER_COMPONENT(BattlePassLineItem)
REGISTER_COMPONENT(BattlePassItemSelector)

void BattlePassSmallItem::Setup(int bgId, const data::RewardData& reward, Action onClaim) {
    _rewardItem->Init(reward, 1);
    _claimButton->SetClickAction(std::move(onClaim));
    _bg->Load(fmt::format("battlePass_bg_{0}", bgId));
}

void BattlePassSmallItem::SetState(ui::RewardState state, BattlePassType itemPassType, BattlePassType playerPassType,
                                   bool isBlink) {
    const bool isPremium = itemPassType == BattlePassType::Premium;
    _rewardItem->SetState(state);
    _fxBlink->SetActive(isPremium && isBlink);
    // Compared by order, so a player with any type below Premium sees the lock on premium rewards.
    _premiumLock->SetActive(isPremium && playerPassType < BattlePassType::Premium);
    _premiumRewardBg->SetActive(isPremium);
    _claimedObject->SetActive(state == ui::RewardState::Claimed);
    // The claimed mark and the claim button exclude each other, and a locked reward shows neither.
    _claimButton->SetActive(state == ui::RewardState::ReadyToClaim);
}

void BattlePassLineItem::Setup(const BattlePassLineItemContent& content, const BattlePassClaimAction& onClaim) {
    _stepProgress->Init(content.MinProgress, content.StepProgress, content.MaxProgress, content.StepNumber);
    _stepProgress->SetActualProgress(static_cast<float>(content.ActualProgress));
    // The sprite is chosen last, once the bar has both its limits and the actual progress.
    _stepProgress->LabelImage->SetSprite(_stepProgress->MaxProgress() ? _reachedLevelSprite : _notReachedLevelSprite);

    const auto show = [&](BattlePassSmallItem& view, const BattlePassItemData& item) {
        // The claim action and the pass type are captured by copy, since the button keeps the
        // callback after this call ends.
        view.Setup(item.BackgroundId, item.Reward, [onClaim, line = item.PassType] { onClaim(line); });
        view.SetState(item.State, item.PassType, content.PlayerPassType, content.IsBlink);
    };
    show(*_leftItem, content.LeftItem);
    show(*_rightItem, content.RightItem);
}

void BattlePassItemSelector::Setup(const BattlePassLineItemContent& content, const BattlePassClaimAction& onClaim) {
    const bool isStep = content.ItemState == BattlePassItemState::Reward;
    // Both parts are switched on every call, so a box filled again drops what it showed before;
    // Empty hides both.
    _passInfo->SetActive(content.ItemState == BattlePassItemState::PassInfo);
    _passItem->Object().SetActive(isStep);
    if (isStep) {
        _passItem->Object().SetName(fmt::format("Step_{0}", content.StepNumber));
        _passItem->Setup(content, onClaim);
    }
}

} // namespace meta
