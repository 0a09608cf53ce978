/*
 * Passes data from the presenter to the window's widgets, and the reroll button's clicks back
 * through the receiver given to `Init`.
 */
#include "battle/session/cards/BattleCardsWindow.h"

#include "battle/session/cards/BattleCardItem.h"
#include "battle/units/elements/ElementView.h"
#include "ui/buttons/ButtonPrice.h"

namespace battle {

REGISTER_COMPONENT(BattleCardsWindow)

void BattleCardsWindow::Init(IBattleCardsWindowEventReceiver& receiver) {
    // The action holds the receiver by reference, so the receiver must outlive it.
    _rerollButton->SetClickAction([&receiver] { receiver.OnRerollClicked(); });
}

void BattleCardsWindow::SetElementView(const std::vector<SynergyCounterData>& counters) {
    _elementView->SetupSynergyData(counters);
}

void BattleCardsWindow::SetRerollButtonData(bool isActive, bool isLocked, const data::PriceData& price) {
    _rerollButton->SetActive(isActive);
    _rerollButton->SetPrice(price).SetLocked(isLocked);
}

} // namespace battle
