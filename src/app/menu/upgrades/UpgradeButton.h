#pragma once

#include "app/menu/upgrades/UpgradeDataService.h"
#include "ui/buttons/ButtonDefault.h"

namespace app {

/// A button that shows the figures of an upgrade.
class UpgradeButton final : public Component {
public:
    /// The action gets the button's object.
    void Init(std::function<void(SceneObject&)> onClicked);
    void SetupData(const UpgradeData& data);
    void SetActive(bool isActive) { Object().SetActive(isActive); }

private:
    Ref<Label> _levelText;
    Ref<Label> _upgradeCostText;
    Ref<Label> _valueText;
    Ref<ui::ButtonDefault> _button;

    FIELDS(_levelText, _upgradeCostText, _valueText, _button)
};

} // namespace app
