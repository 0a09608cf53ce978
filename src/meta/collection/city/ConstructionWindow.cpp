/*
 * Turns the buildings' config and state into a list of items and shows each in a prepared slot of
 * the construction window. The presenter rebuilds the whole list before showing the window and
 * again whenever the window regains focus, so levels, prices and locks are read afresh each time.
 * A tap on an item comes back to the presenter, which opens that building's own window.
 */
#include "meta/collection/city/ConstructionWindow.h"

#include "data/resources/ResourceUtils.h"
#include "meta/collection/city/BuildingInfoWindowPresenters.h"
#include "meta/collection/units/CharacteristicsService.h"

namespace meta {

REGISTER_COMPONENT(ConstructionItemView)
REGISTER_COMPONENT(ConstructionWindow)

void ConstructionItemView::Setup(const ConstructionItemData& item) {
    _headerText->Localize(item.Name);
    // Level 3 is shown through the level text with 3 as its parameter, while level 0 takes the
    // text for a building not yet built.
    _levelText->SetParameter(item.Level).Localize(item.Level > 0 ? "#card_level" : "#building_not_built");
    _iconImage->Load(item.IconPath);
    _backgroundImage->Load(item.BackgroundPath);
    _button->SetClickAction(item.ButtonAction);
    // An unbuilt building has no present values to compare with, so only those of its first level
    // are listed.
    if (item.Level > 0)
        _characteristicsContainer->Setup(item.CurrentCharacteristic, item.NextCharacteristic);
    else
        _characteristicsContainer->Setup(item.NextCharacteristic);
    _townHallNote->SetActive(item.CurrentCharacteristic.empty());
    // A lock wins over the price: its text takes the price's place. Without a lock, a missing
    // price means that the last level is reached.
    _button->SetLocked(item.Lock.has_value());
    if (item.Lock)
        _priceText->SetText(*item.Lock);
    else
        _priceText->Localize(item.Price
                                 ? data::ResourceUtils::ToPriceString(data::ResourceType::Gold, *item.Price, false)
                                 : "#building_max_level");
}

void ConstructionWindow::Init(IBuildWIndowEventReceiver& receiver) {
    _eventReceiver = &receiver;
    for (const auto& button : _closeButtons)
        button->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
}

void ConstructionWindow::SetItems(const std::vector<ConstructionItemData>& items) {
    // Goes over the slots, not the items, so that slots left from a longer list are hidden. With
    // six slots and four items, the last two go dark.
    for (size_t i = 0; i < _buildItems.size(); ++i) {
        _buildItems[i]->Object().SetActive(i < items.size());
        if (i < items.size())
            _buildItems[i]->Setup(items[i]);
    }
}

void ConstructionWindow::OnFocusing() {
    // There is no receiver until `Init` has run.
    if (_eventReceiver)
        _eventReceiver->OnWindowFocusing();
}

ConstructionWindowPresenter::ConstructionWindowPresenter(
    BuildingsConfig& buildings, BuildingInfoModel& model, CharacteristicsService& characteristics,
    ITownHallInfoWindowService& townHall, IGoldMineInfoWindowService& goldMine, IWorkshopInfoWindowService& workshop,
    IArchersTowerInfoWindowService& archersTower, IMysteriousSourceInfoWindowService& source,
    IForgeInfoWindowService& forge)
    : _buildings(buildings),
      _model(model),
      _characteristics(characteristics),
      _infoWindows{{BuildingType::TownHall, &townHall},       {BuildingType::GoldMine, &goldMine},
                   {BuildingType::Workshop, &workshop},       {BuildingType::ArchersTower, &archersTower},
                   {BuildingType::MysteriousSource, &source}, {BuildingType::Forge, &forge}} {}

void ConstructionWindowPresenter::Show() {
    UpdateItems();
    Launch(Window().Show());
}

void ConstructionWindowPresenter::Hide() {
    // The loaded check comes first, so that hiding does not ask for a window that was never
    // loaded.
    if (IsWindowLoaded() && Window().IsShown())
        Launch(Window().Hide());
}

void ConstructionWindowPresenter::UpdateItems() {
    std::vector<ConstructionItemData> items;
    for (const auto& [type, building] : _buildings.Data()) {
        if (!building.IsInRelease)
            continue;
        const BuildingInfoWindowDTO info = _model.Describe(type);
        items.push_back({.IconPath = info.IconPath,
                         .BackgroundPath = info.BackgroundPath,
                         .Name = info.HeaderText,
                         .ButtonAction = [this, type] { OnBuildingClicked(type); },
                         .Level = info.Level,
                         .CurrentCharacteristic = _characteristics.GetCharacteristics(type, info.Level),
                         .NextCharacteristic = _characteristics.GetCharacteristics(type, info.Level + 1),
                         .Price = info.IsMaxLevel ? std::nullopt : std::optional(info.GoldPrice),
                         .Lock = info.Lock});
    }
    Window().SetItems(items);
}

void ConstructionWindowPresenter::OnBuildingClicked(BuildingType type) {
    // Each released building that can be tapped needs an entry in `_infoWindows`; one without it
    // fails here with its type named.
    if (!_infoWindows.contains(type))
        Fail("not implemened building type: {0}", type);
    _infoWindows.at(type)->Show();
}

} // namespace meta
