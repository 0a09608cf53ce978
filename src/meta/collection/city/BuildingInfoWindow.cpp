/*
 * Fills the windows that describe a city building and offer to buy or upgrade it. Setup writes the
 * data into the widgets and wires the buttons to the event receiver, which decides what a click
 * does. The building window adds its characteristics to the upgrade effect, and the Town Hall
 * window adds a list of what gets unlocked.
 */
#include "meta/collection/city/BuildingInfoWindow.h"

#include "data/resources/ResourceUtils.h"
#include "services/audio/AudioPlayer.h"

namespace meta {

using data::ResourceType;
using data::ResourceUtils;

REGISTER_COMPONENT(BuildingInfoWindow)
REGISTER_COMPONENT(UnlockItem)
REGISTER_COMPONENT(TownHallInfoWindow)

void BaseBuildingInfoWindow::Setup(const BuildingInfoWindowDTO& building,
                                   IBaseBuildingInfoWindowEventReceiver& receiver) {
    // Stored before the buttons are wired, because their handlers reach the receiver through this
    // member at the time of the click.
    _eventReceiver = receiver;
    _nameText->Localize(building.HeaderText);
    _infoText->Localize(building.InfoText);
    _levelText->SetParameter(building.Level).Localize("#card_level");
    // A level of 0 hides the label, so no "level 0" is shown.
    _levelText->SetActive(building.Level > 0);
    _icon->Load(building.IconPath);
    _backgroundImage->Load(building.BackgroundPath);
    for (const auto& button : _closeButtons)
        button->SetClickAction([this] { _eventReceiver->OnCloseClicked(); });

    // The note and the next-level panel exclude each other. The panel's contents are still filled
    // in below at the maximum level, but stay hidden.
    _maxLevelNote->SetActive(building.IsMaxLevel);
    _nextLevelPanel->SetActive(!building.IsMaxLevel);
    _scrollText->SetText(ScrollPriceText(building.OwnedScrolls, building.RequiredScrolls));
    if (building.State == InfoDataState::Upgrade)
        SetUpgradeButton(building.GoldPrice);
    else
        SetBuyButton(building.GoldPrice);
    // Must come after the buy or upgrade setup, since it overwrites the price and caption set
    // there.
    SetActionButtonLock(building.Lock);
}

void BaseBuildingInfoWindow::OnFocusing() {
    // Focus may arrive before Setup has supplied a receiver.
    if (_eventReceiver)
        _eventReceiver->OnWindowFocusing();
}

void BaseBuildingInfoWindow::SetBuyButton(int price) {
    _actionButton->SetPrice(ToPriceString(price));
    _actionButton->Localize("#buy").SetClickAction([this] { _eventReceiver->TryBuy(); });
}

void BaseBuildingInfoWindow::SetUpgradeButton(int price) {
    _actionButton->SetPrice(ToPriceString(price));
    _actionButton->Localize("#upgrade").SetClickAction([this] { _eventReceiver->TryUpgrade(); });
}

// A level that is still locked shows grey, and what opens it in place of its price. A tap says it in full. Its
// caption says that it is locked, since "Build" over "Town Hall Lvl 2" would read as an offer to build the Town Hall.
void BaseBuildingInfoWindow::SetActionButtonLock(const std::optional<std::string>& lock) {
    // Runs for an open level too, which clears a lock left by an earlier Setup. The click action
    // stays in place, so a tap on a locked button still reaches the receiver.
    _actionButton->SetLocked(lock.has_value());
    if (lock)
        _actionButton->SetPrice(*lock).Localize("#building_locked");
}

void BaseBuildingInfoWindow::VisualizeUpgrade() {
    // The effect is optional, while the sound plays either way.
    if (_updateCardFX)
        _updateCardFX->Restart();
    services::AudioPlayer::Play("Upgrade");
}

void BaseBuildingInfoWindow::VisualizeBuy() {
    services::AudioPlayer::Play("Buy");
}

std::string BaseBuildingInfoWindow::ToPriceString(int price) {
    return ResourceUtils::GetColoredDelta(ResourceType::Gold, price, false, true);
}

std::string BaseBuildingInfoWindow::ScrollPriceText(int owned, int required) {
    const std::string amount = std::to_string(owned);
    // Only the owned amount turns red, and only when it falls short: 3 of 10 gives a red "3"
    // before "/10", while 12 of 10 gives a plain "12/10". The scroll icon follows.
    return fmt::format("{0}/{1}{2}", owned >= required ? amount : "<color=red>" + amount + "</color>", required,
                       ResourceUtils::GetIconText(ResourceType::Scroll));
}

void BuildingInfoWindow::VisualizeUpgrade() {
    // Starts the lines' effect, then calls the base version, which adds the card effect and the
    // sound.
    _characteristicsContainer->PlayUpgrade();
    BaseBuildingInfoWindow::VisualizeUpgrade();
}

void UnlockItem::Setup(const UnlockItemData& item) {
    _image->Load(item.SpritePath);
    _nameText->Localize(item.NameText);
    _levelText->SetParameter(item.LevelValue).Localize("#building_level");
}

void TownHallInfoWindow::SetUnlockItems(const std::vector<UnlockItemData>& items) {
    _unlockItemsHeader->Localize("#town_hall_unlock_items_header");
    // With nothing to unlock the whole panel disappears, header included.
    _unlockItemsPanel->SetActive(!items.empty());
    for (size_t i = 0; i < _unlockItems.size(); ++i) {
        // The item widgets already exist and are reused. With four widgets and two items, the
        // first two are filled and the last two are switched off, so none keeps showing an earlier
        // item.
        _unlockItems[i]->Object().SetActive(i < items.size());
        if (i < items.size())
            _unlockItems[i]->Setup(items[i]);
    }
}

} // namespace meta
