/*
 * Declares the result window, the view of its reward-doubling offer and the interface that hears
 * its clicks. The window only displays what it is given; claiming rewards and deciding when to
 * close belong to the receiver's side. The doubling offer is public because a presenter of its own
 * drives it.
 */
#pragma once

#include "battle/session/BattleResult.h"
#include "data/rewards/RewardData.h"
#include "engine/assets/Sprite.h"
#include "ui/windows/BaseWindow.h"

namespace data {
class TextWrapper;
}
namespace engine {
class Image;
}
namespace ui {
class ButtonDefault;
class ButtonListener;
class RewardItem;
} // namespace ui

namespace battle {

class IBattleResultWindowEventReceiver {
public:
    // Both the fade and the continue button end in OnContinueClicked, so the receiver cannot tell
    // them apart.
    virtual ~IBattleResultWindowEventReceiver() = default;
    virtual void OnContinueClicked() = 0;
};

/// The offer to double a victory's rewards.
class X2RewardsView final : public Component {
public:
    Ref<ui::ButtonDefault> Button;
    Ref<data::TextWrapper> AttemptsText;

    FIELDS(Button, AttemptsText)
};

/// Victory or defeat, with the stars and the rewards.
class BattleResultWindow final : public ui::BaseWindow {
public:
    void Init(IBattleResultWindowEventReceiver& receiver);
    void SetState(bool isWin);
    // Stars are hidden for any result but a win, whatever the count.
    void SetStars(BattleResult battleResult, int starsCount);
    void SetRewards(const data::RewardList& rewards);

    Ref<battle::X2RewardsView> X2RewardsView;

private:
    Ref<ui::ButtonListener> _fadeButton;
    Ref<SceneObject> _victoryButtonsContainer;
    Ref<ui::ButtonDefault> _continueButton;
    Ref<SceneObject> _victoryGameObject;
    Ref<SceneObject> _looseGameObject;
    // Order matters: the images are lit from the first one on.
    std::vector<Ref<Image>> _stars;
    Sprite _starOnSprite;
    Sprite _starOffSprite;
    // Hidden as a whole when there are no rewards.
    Ref<SceneObject> _rewardsPanel;
    std::vector<Ref<ui::RewardItem>> _rewardItems;

    FIELDS_WITH_BASE(BaseWindow, _fadeButton, _victoryButtonsContainer, _continueButton, X2RewardsView,
                     _victoryGameObject, _looseGameObject, _stars, _starOnSprite, _starOffSprite, _rewardsPanel,
                     _rewardItems)
};

} // namespace battle
