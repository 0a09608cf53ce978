/*
 * Fills the window about one unit and forwards its button clicks to a receiver. Init wires the
 * buttons, SetUnit draws the unit and hides the action buttons, and the Setup...Button calls then
 * bring back the ones that apply. Those calls must come after SetUnit, which would otherwise hide
 * what they have shown.
 */
#include "meta/collection/info/UnitInfoWindow.h"

#include "data/resources/ResourceUtils.h"
#include "data/text/StringExtensions.h"
#include "services/audio/AudioPlayer.h"

namespace meta {

REGISTER_COMPONENT(UnitInfoWindow)

namespace {

std::string GoldText(int amount) {
    return data::ResourceUtils::GetColoredDelta(data::ResourceType::Gold, amount, false, true);
}

} // namespace

void UnitInfoWindow::Init(IUnitInfoWindowEventReceiver& receiver) {
    // The click handlers below read _receiver at the moment of the click, so a later Init
    // redirects them.
    _receiver = receiver;
    for (const auto& button : _closeButtons)
        button->SetClickAction([this] { _receiver->OnCloseClicked(); });
    _shopButton->SetClickAction([this] { _receiver->TryGoToShop(); });
    _levelUpButton->SetClickAction([this] { _receiver->TryLevelUp(); });
    _promoteButton->SetClickAction([this] { _receiver->TryPromote(); });
}

void UnitInfoWindow::SetUnit(const UnitInfoData& unit) {
    _card->Init(unit, UnitInfoOptions::BlockInfoWindow);
    _stage->Show(unit);
    _nameText->Localize(unit.Name);
    _rarityText->Localize(unit.UnitType == UnitType::Turret ? data::ToUnitTypeName(unit.UnitType)
                                                            : data::ToRarityName(unit.Rarity));
    _skillDescrText->Localize(unit.SkillDescrKey);
    _skillIcon->Load(unit.SkillIconPath);

    for (const auto& button : {_shopButton, _levelUpButton, _promoteButton})
        button->SetActive(false);
    _buttons->SetActive(false);
}

void UnitInfoWindow::SetupLevelUpButton(int goldCost, bool isGlowing) {
    ShowButton(*_levelUpButton, "#upgrade_price", GoldText(goldCost));
    _levelUpGlow->SetActive(isGlowing);
}

void UnitInfoWindow::SetupPromoteButton(const ui::SoulsProgressData& souls) {
    ShowButton(*_promoteButton, "#promote_souls_price", data::ToRewardQuantity(souls.Next, true));
    // The price is shown whether or not the player can pay it; only the glow depends on that.
    _promoteGlow->SetActive(souls.CanPromote());
}

void UnitInfoWindow::SetupShopButton() {
    ShowButton(*_shopButton, "#go_to_shop", {});
}

void UnitInfoWindow::SetupBuyButton(int goldCost) {
    // Shares _shopButton with SetupShopButton, so the later call decides the caption, while a
    // click reaches TryGoToShop either way.
    ShowButton(*_shopButton, "#buy_price", GoldText(goldCost));
}

void UnitInfoWindow::PlayUpgrade() {
    services::AudioPlayer::Play("Upgrade");
    _characteristics->PlayUpgrade();
    _upgradeVfx->Restart();
    _stage->Cheer();
}

void UnitInfoWindow::ShowButton(ui::ButtonDefault& button, std::string key, std::string parameter) {
    button.Text().SetKey(std::move(key)).SetParameter(std::move(parameter)).Localize();
    button.SetActive(true);
    // SetUnit switches this container off together with the buttons, so whichever button is shown
    // first has to switch it on again.
    _buttons->SetActive(true);
}

} // namespace meta
