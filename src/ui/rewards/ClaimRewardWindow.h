#pragma once

#include "ui/buttons/ButtonDefault.h"
#include "ui/rewards/RewardItem.h"
#include "ui/windows/BaseWindow.h"

namespace ui {

class IClaimRewardWindowEventReceiver {
public:
    virtual ~IClaimRewardWindowEventReceiver() = default;
    virtual void OnCloseClicked() = 0;
};

/// Shows the rewards that the player has just received, one after another.
class ClaimRewardWindow final : public BaseWindow {
public:
    void Init(IClaimRewardWindowEventReceiver& receiver);
    void SetTitle(std::string title) { _title->Localize(std::move(title)); }
    /// Rewards beyond the last slot are not shown.
    void SetRewardsData(const data::RewardList& rewards);

    std::string ShowSound() const override { return {}; }

private:
    Task<> ShowRewardsAnimation();

    Ref<data::TextWrapper> _title;
    float _rewardHappenDelay = 0.1f;
    std::vector<Ref<ButtonDefault>> _closeButtons;
    std::vector<Ref<SceneObject>> _slots;
    /// One in each slot.
    std::vector<Ref<ClaimRewardItem>> _rewardItems;
    size_t _shownCount = 0;
    TaskScope _appearing;

    FIELDS_WITH_BASE(BaseWindow, _title, _rewardHappenDelay, _closeButtons, _slots, _rewardItems)
};

} // namespace ui
