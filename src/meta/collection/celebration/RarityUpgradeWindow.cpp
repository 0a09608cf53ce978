/*
 * Shows a promoted unit's old and new cards and turns its characteristics from old values to new
 * in step with the show animation. Show fills the list with the old lines and keeps the new ones
 * in _newLines. Animation events then name the line to switch, and a click that cuts the animation
 * short switches them all.
 */
#include "meta/collection/celebration/RarityUpgradeWindow.h"

#include "battle/frame/presets/StaticDataService.h"
#include "data/config/ParseUtils.h"
#include "data/text/StringExtensions.h"
#include "meta/collection/units/CharacteristicsService.h"
#include "ui/widgets/ColorPresets.h"

namespace meta {

REGISTER_COMPONENT(RarityUpgradeWindow)

void RarityUpgradeWindow::Init(IRarityUpgradeWindowEventReceiver& receiver) {
    for (const auto& button : _closeButtons)
        button->SetClickAction([&receiver] { receiver.OnCloseClicked(); });

    // The number after the prefix is the line's index from zero: "UpdateCharacteristic2" updates
    // the third line. Events with other names are ignored.
    Listen(_windowAnimator->Animator().EventRaised, [&receiver](const std::string& name) {
        constexpr std::string_view Prefix = "UpdateCharacteristic";
        if (name.starts_with(Prefix))
            receiver.OnUpdateCharacteristic(data::ParseUtils::StringToInt(name.substr(Prefix.size())));
    });
}

void RarityUpgradeWindow::SetUnit(const UnitInfoData& oldInfoData, const UnitInfoData& newInfoData, Color rarityColor) {
    _nameText->Localize(newInfoData.Name);
    const std::string rarityName = data::LocalizationService::Localize(data::ToRarityName(newInfoData.Rarity));
    _rarityText->SetText(data::WithColorTag(rarityName, rarityColor));
    _oldCard->Init(oldInfoData, UnitInfoOptions::BlockInfoWindow);
    _newCard->Init(newInfoData, UnitInfoOptions::BlockInfoWindow);
}

void RarityUpgradeWindowPresenter::Show(const UnitInfoData& oldInfoData, const UnitInfoData& newInfoData) {
    Window().SetUnit(oldInfoData, newInfoData, _staticData.RarityColorPreset().Presets.at(newInfoData.Rarity).Color);
    Window().Characteristics().Setup(_characteristics.GetCharacteristics(oldInfoData));
    // Must be filled before the show starts, because the animation's events read from it.
    _newLines = _characteristics.GetCharacteristics(newInfoData);
    Launch(Window().Show());
}

void RarityUpgradeWindowPresenter::OnCloseClicked() {
    if (Window().IsShowing()) {
        Window().EndCurrentAnimation();
        // Events that the skipped animation had not reached may be missing, so each line is set
        // here. Setting a line twice gives the same values.
        for (size_t index = 0; index < _newLines.size(); ++index)
            OnUpdateCharacteristic(index);
    } else if (Window().IsShown()) {
        Launch(Window().Hide());
    }
}

void RarityUpgradeWindowPresenter::OnUpdateCharacteristic(size_t index) {
    const auto& views = Window().Characteristics().Views();
    // The index comes from the animation, which is not tied to the number of lines this unit has.
    // With four lines, an event for index 4 does nothing.
    if (index >= views.size() || index >= _newLines.size())
        return;
    views[index]->Setup(_newLines[index]);
    views[index]->PlayUpgrade();
}

} // namespace meta
