/*
 * Declares the battle window and the interface through which it reports clicks. Init ties the two
 * buttons to one receiver. The three public views are there for the presenter to hand on to the
 * services that drive them, while the rest is reached through the setters.
 */
#pragma once

#include "ui/windows/BaseWindow.h"

namespace engine {
class Image;
}
namespace ui {
class ButtonDefault;
}

namespace battle {

class BattleCheatsView;
class BattleNewMonsterInfoView;
class ElementView;

class IBattleWindowEventReceiver {
public:
    virtual ~IBattleWindowEventReceiver() = default;
    virtual void OnBackClicked() = 0;
    virtual void OnSpeedButtonClick() = 0;
};

/// The buttons, counters and banners over a running battle.
class BattleWindow final : public ui::BaseWindow {
public:
    void Init(IBattleWindowEventReceiver& receiver);
    void SetButtonsActive(bool hasBack, bool hasSpeed);
    void SetSpeedUp(bool isOn);
    Task<> PlayStartFight();
    // Runs at the end of a battle even if the banner was cut short or skipped.
    void HideStartFight() { _startFight->Object().SetActive(false); }

    std::string ShowSound() const override { return {}; }
    std::string HideSound() const override { return {}; }

    Ref<BattleCheatsView> BattleCheats;
    // The type is qualified because the member takes its name, and a plain name may not change its
    // meaning within a class.
    Ref<battle::ElementView> ElementView;
    Ref<BattleNewMonsterInfoView> BattleNewMonsterInfo;

private:
    Ref<ui::ButtonDefault> _backButton;
    Ref<ui::ButtonDefault> _speedButton;
    Ref<Image> _speedImage;
    Ref<ui::AnimatorWrapper> _startFight;

    FIELDS_WITH_BASE(BaseWindow, BattleCheats, ElementView, BattleNewMonsterInfo, _backButton, _speedButton,
                     _speedImage, _startFight)
};

} // namespace battle
