/*
 * Writes an upgrade's level, cost and value on a button, and passes a click on with the button's
 * object.
 */
#include "app/menu/upgrades/UpgradeButton.h"

#include "engine/core/NumberFormat.h"

namespace app {

REGISTER_COMPONENT(UpgradeButton)

void UpgradeButton::Init(std::function<void(SceneObject&)> onClicked) {
    // The lambda owns onClicked but merely points to this component, which must outlive the click
    // action.
    _button->SetClickAction([this, onClicked = std::move(onClicked)] { onClicked(_button->Object()); });
}

void UpgradeButton::SetupData(const UpgradeData& data) {
    _levelText->SetText(fmt::format("Lvl.{0}", data.Level));
    _upgradeCostText->SetText(std::to_string(data.Cost));
    _valueText->SetText(FormatNumber(data.Value, "0.00"));
}

} // namespace app
