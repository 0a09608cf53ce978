/*
 * Passes clicks of the battle window to a receiver and switches its buttons, speed icon and
 * opening banner as the caller asks.
 */
#include "battle/session/hud/BattleWindow.h"

#include "battle/session/hud/BattleCheats.h"
#include "battle/session/hud/BattleNewMonsterInfo.h"
#include "battle/units/elements/ElementView.h"
#include "engine/canvas/Image.h"
#include "ui/buttons/ButtonDefault.h"

namespace battle {

REGISTER_COMPONENT(BattleWindow)

void BattleWindow::Init(IBattleWindowEventReceiver& receiver) {
    // The action keeps only a reference, so the receiver must live as long as the button can be
    // clicked.
    _backButton->SetClickAction([&receiver] { receiver.OnBackClicked(); });
    _speedButton->SetClickAction([&receiver] { receiver.OnSpeedButtonClick(); });
}

void BattleWindow::SetButtonsActive(bool hasBack, bool hasSpeed) {
    _backButton->SetActive(hasBack);
    _speedButton->SetActive(hasSpeed);
}

void BattleWindow::SetSpeedUp(bool isOn) {
    _speedImage->SetColor(isOn ? Color{1, 1, 1, 1} : Color{0, 0, 0, 0.8f});
}

Task<> BattleWindow::PlayStartFight() {
    // Nothing here turns the banner off after its animation; that takes HideStartFight.
    _startFight->Object().SetActive(true);
    return _startFight->PlayAnimationAndWait(ui::AnimatorWrapper::ShowAnimation);
}

} // namespace battle
