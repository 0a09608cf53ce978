#pragma once

#include "engine/canvas/CircularList.h"
#include "meta/progression/battlepass/BattlePassLineItemContent.h"
#include "meta/progression/roadmap/RoadMapStepProgress.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/rewards/RewardItem.h"

namespace meta {

/// One reward of a step of the pass.
class BattlePassSmallItem final : public Component {
public:
    static constexpr bool NeedsRect = true;

    void Setup(int bgId, const data::RewardData& reward, Action onClaim);
    void SetState(ui::RewardState state, BattlePassType itemPassType, BattlePassType playerPassType, bool isBlink);

private:
    Ref<ui::RewardItem> _rewardItem;
    Ref<ui::ButtonDefault> _claimButton;
    Ref<ui::ImageWrapper> _bg;
    Ref<SceneObject> _claimedObject;
    Ref<SceneObject> _premiumLock;
    Ref<SceneObject> _premiumRewardBg;
    Ref<SceneObject> _fxBlink;

    FIELDS(_rewardItem, _claimButton, _bg, _claimedObject, _premiumLock, _premiumRewardBg, _fxBlink)
};

using BattlePassClaimAction = std::function<void(BattlePassType line)>;

/// A step of the pass: its two rewards, with its piece of the progress bar between them.
class BattlePassLineItem final : public Component {
public:
    static constexpr bool NeedsRect = true;

    void Setup(const BattlePassLineItemContent& content, const BattlePassClaimAction& onClaim);

private:
    Ref<RoadMapStepProgress> _stepProgress;
    Ref<BattlePassSmallItem> _leftItem;
    Ref<BattlePassSmallItem> _rightItem;
    Sprite _reachedLevelSprite;
    Sprite _notReachedLevelSprite;

    FIELDS(_stepProgress, _leftItem, _rightItem, _reachedLevelSprite, _notReachedLevelSprite)
};

/// A box of the pass's list, which shows a step, the information panel or nothing.
class BattlePassItemSelector final : public ListBox {
public:
    void Setup(const BattlePassLineItemContent& content, const BattlePassClaimAction& onClaim);

private:
    Ref<BattlePassLineItem> _passItem;
    Ref<SceneObject> _passInfo;

    FIELDS(_passItem, _passInfo)
};

} // namespace meta
