/*
 * Runs a tab of the squad window with two presenters, one for the slots and one for the cards. A
 * unit can be placed from either side: pick an empty slot and then a card, or pick a card, press
 * Select and then click a slot. In the second case the slot presenter raises SlotClicked and the
 * card presenter, which knows the selected card, does the placing. Both ways end in
 * PlaceEntityInSlot, which changes the progress, saves it and redraws slots and cards.
 */
#include "meta/collection/squad/SquadTabPresenters.h"

#include "data/localization/LocalizationService.h"
#include "data/prefabs/PrefabFactory.h"
#include "meta/collection/info/IUnitInfoWindowService.h"
#include "meta/collection/units/UnitInfoDataService.h"
#include "meta/shop/bank/IBankWindowService.h"
#include "services/progress/PlayerProgress.h"
#include "ui/fly/FlyTextService.h"

#include <algorithm>
#include <tuple>

namespace meta {

using ui::FlyTextService;

namespace {

/// A click action that does nothing once its presenter is gone: the widgets outlive the tab.
template <class Presenter, class Widget>
std::function<void(Widget&)> WhileAlive(Presenter& presenter, void (Presenter::*handler)(Widget&)) {
    return [target = Ref<Presenter>(presenter), handler](Widget& widget) {
        if (target)
            std::invoke(handler, *target, widget);
    };
}

} // namespace

SquadTab SquadTab::Of(meta::UnitType unitType, services::ISaveLoadService& saves) {
    // The sections are parts of the live progress, so what the tab changes in them is what
    // SaveProgress later stores.
    services::PlayerProgress& progress = saves.Progress();
    switch (unitType) {
    case meta::UnitType::Champion: return {unitType, meta::SlotType::ChampionSquad, progress.Champions};
    case meta::UnitType::Turret: return {unitType, meta::SlotType::Turret, progress.Turrets};
    case meta::UnitType::BattleSkill: return {unitType, meta::SlotType::BattleSkill, progress.BattleSkills};
    }
    Fail("The squad has no tab for {0}", unitType);
}

bool UnitsComparer::operator()(const UnitInfoData& left, const UnitInfoData& right) const {
    const auto worth = [](const UnitInfoData& unit) {
        // Tuples compare from left to right, and the larger one comes first. With equal state and
        // rarity, a level 3 unit that can be upgraded now stands before a level 9 unit that
        // cannot.
        return std::tuple(unit.State, unit.Rarity, unit.CanBuyOrUpgradeLevel, unit.Level);
    };
    if (worth(left) != worth(right))
        return worth(left) > worth(right);
    // Equal units go by first damage type and then id, both ascending; the id gives units of one
    // type a fixed order. DamageTypes must not be empty, as at(0) would throw.
    return std::pair(left.DamageTypes.at(0), left.Id) < std::pair(right.DamageTypes.at(0), right.Id);
}

void SquadSlotCollectionPresenter::UpdateSlots() {
    const std::vector<SlotData>& rows = Rows();
    for (int i = 0; i < std::ssize(_widgets); ++i) {
        SquadSlot& slot = *_widgets[i];
        // Set both ways, because a widget hidden for a tab with fewer rows must come back for one
        // with more. With 7 widgets and 5 rows, the last 2 are hidden.
        slot.SetActive(i < std::ssize(rows));
        if (i >= std::ssize(rows))
            continue;

        // Repeated at each update: it replaces the click action left by an earlier presenter and
        // removes the highlight.
        slot.Init(i, WhileAlive(*this, &SquadSlotCollectionPresenter::OnSlotClicked));
        if (rows[i].Unlock->IsLocked())
            slot.ShowLocked(rows[i].Unlock->GetShortDescription());
        else if (const std::optional<int> unitId = _tab.Section.GetUnitInSlot(i))
            slot.ShowUnit(_units.ToUnitInfoData(_tab.UnitType, *unitId));
        else
            slot.ShowEmpty();
    }
}

void SquadSlotCollectionPresenter::SetSlotSelectingActive(bool isActive) {
    // The two ways of placing exclude each other, so a slot picked earlier is forgotten before the
    // mode changes.
    DropSelectedSlot();
    _isSelectingSlots = isActive;
    for (const auto& slot : _widgets)
        slot->SetHighlighted(isActive && slot->MyState() != SquadSlot::State::Locked);
}

const std::vector<SlotData>& SquadSlotCollectionPresenter::Rows() const {
    return _slots.Data().at(_tab.SlotType);
}

void SquadSlotCollectionPresenter::OnSlotClicked(SquadSlot& slot) {
    // The order of these tests matters. While a slot is being chosen for a card, a click on an
    // occupied slot must place the card, not open the info window of the unit there.
    if (slot.MyState() == SquadSlot::State::Locked)
        FlyTextService::Create(slot.Object(), Rows().at(slot.SlotId()).Unlock->GetDescription());
    else if (_isSelectingSlots)
        SlotClicked.Invoke(slot.SlotId());
    else if (slot.MyState() == SquadSlot::State::Occupied)
        _infoWindow.Show(_units.ToUnitInfoData(_tab.UnitType, slot.EntityId()));
    else if (!_cards.HasAvailableCard())
        OfferShop(slot);
    else if (_selectedSlot == slot.SlotId())
        DropSelectedSlot();
    else
        SetSelectedSlot(slot.SlotId());
}

// An empty slot with nothing to put in it leads to the shop, once that is open.
void SquadSlotCollectionPresenter::OfferShop(SquadSlot& slot) {
    if (const data::UnlockPtr shop = _bank.Unlock(); shop->IsLocked())
        FlyTextService::Create(slot.Object(),
                               data::LocalizationService::Localize("#shop_opens_at", shop->GetShortDescription()));
    else
        _bank.Show(BankPageType::Offers);
}

void SquadSlotCollectionPresenter::SetSelectedSlot(std::optional<int> slotId) {
    // The old highlight goes first, so that picking the same slot again still leaves it lit.
    if (_selectedSlot)
        _widgets.at(*_selectedSlot)->SetHighlighted(false);
    _selectedSlot = slotId;
    if (slotId)
        _widgets.at(*slotId)->SetHighlighted(true);
    _cards.HighlightAvailableCards(slotId.has_value());
}

SquadCardCollectionPresenter::SquadCardCollectionPresenter(SquadWindow& window, SquadTab& tab,
                                                           SquadSlotCollectionPresenter& slots,
                                                           data::IPrefabFactory& prefabs,
                                                           services::ISaveLoadService& saves, SquadCardContainer& cards,
                                                           IUnitInfoWindowService& infoWindow,
                                                           UnitInfoDataService& units)
    : _window(window),
      _tab(tab),
      _slots(slots),
      _prefabs(prefabs),
      _saves(saves),
      _cards(cards),
      _infoWindow(infoWindow),
      _units(units) {
    // The slots draw rarity frames and portraits from unit data, so they are redrawn after a
    // promotion.
    Listen(infoWindow.OnPromoted, [this] { _slots.UpdateSlots(); });
    Listen(slots.SlotClicked, [this](int slotId) {
        if (_selectedCard)
            PlaceEntityInSlot(slotId, _selectedCard->Data().Id);
    });
}

void SquadCardCollectionPresenter::Setup() {
    // The container is the record of which cards were spawned, so they are released before it is
    // cleared.
    for (const auto& card : _cards.SquadCards())
        _prefabs.Release(*card);
    _cards.Clear();

    for (const UnitInfoData& unit : GetCardsData()) {
        auto& card = _prefabs.Get<SquadCard>(&*_window->CardsContainer);
        // Moving each card to the end makes the order on screen follow the sorted list, even for
        // reused objects.
        card.Object().SetAsLastSibling();
        _cards.SetCard(unit.Id, card);
    }
    UpdateCards();
}

void SquadCardCollectionPresenter::UpdateCards() {
    // The panel need not be closed here, as Setup below closes it at once on the refreshed cards.
    _selectedCard = nullptr;
    _slots.SetSlotSelectingActive(false);

    const std::vector<UnitInfoData> units = GetCardsData();
    for (const UnitInfoData& unit : units) {
        // Relies on Setup having made a card for this id. The cards are refreshed where they
        // stand, so a changed sort order shows only after the next Setup.
        _cards.GetCard(unit.Id)->Setup(unit, WhileAlive(*this, &SquadCardCollectionPresenter::OnCardClicked),
                                       WhileAlive(*this, &SquadCardCollectionPresenter::OnInfoButtonClicked));
    }
    _window->SetFoundCount(static_cast<int>(std::ranges::count_if(units, &UnitInfoData::IsOwned)),
                           static_cast<int>(units.size()));
}

void SquadCardCollectionPresenter::ClearSelection() {
    // Done while the card is still selected, so that its second button goes back from Cancel to
    // Select.
    SetSlotSelectingActive(false);
    if (_selectedCard)
        std::exchange(_selectedCard, nullptr)->HideInfoPanel();
}

std::vector<UnitInfoData> SquadCardCollectionPresenter::GetCardsData() const {
    std::vector<UnitInfoData> units;
    for (const int id : _units.GetAllUnitIds(_tab.UnitType))
        units.push_back(_units.ToUnitInfoData(_tab.UnitType, id));
    std::ranges::sort(units, UnitsComparer());
    return units;
}

void SquadCardCollectionPresenter::OnCardClicked(SquadCard& card) {
    // Read before the drop, which clears it. If slot 2 was picked first, a click on an available
    // card places it there without opening its panel.
    const std::optional<int> waitingSlot = _slots.SelectedSlot();
    _slots.DropSelectedSlot();

    if (card.MyState() == SquadCard::State::Available && waitingSlot)
        PlaceEntityInSlot(*waitingSlot, card.Data().Id);
    else if (card.MyState() == SquadCard::State::NotOwned)
        _infoWindow.Show(card.Data());
    else
        SelectCard(card);
}

void SquadCardCollectionPresenter::OnInfoButtonClicked(SquadCardInfoButton& button) {
    if (!_selectedCard)
        return;
    // The button's state decides, not which button it is, because the second one changes its
    // meaning.
    switch (button.MyState()) {
    case SquadCardInfoButton::State::Info: _infoWindow.Show(_selectedCard->Data()); break;
    case SquadCardInfoButton::State::Select: SetSlotSelectingActive(true); break;
    case SquadCardInfoButton::State::Cancel: SetSlotSelectingActive(false); break;
    case SquadCardInfoButton::State::InSquad:
        FlyTextService::Create(button.Object(), "#squad_card_already_in_squad");
        break;
    }
}

void SquadCardCollectionPresenter::SelectCard(SquadCard& card) {
    if (card.MyState() == SquadCard::State::NotAvailable) {
        // An earlier selected card stays selected; just the choice of a slot for it ends.
        SetSlotSelectingActive(false);
        FlyTextService::Create(card.Object(), "#coming_soon_card");
        return;
    }
    // Remembered before ClearSelection empties the field, so a second click on the same card
    // closes it.
    const bool wasSelected = _selectedCard.Get() == &card;
    ClearSelection();
    if (!wasSelected) {
        _selectedCard = card;
        card.ShowInfoPanel();
        _window->RevealButtonsOf(card.Object());
    }
}

void SquadCardCollectionPresenter::SetSlotSelectingActive(bool isActive) {
    _slots.SetSlotSelectingActive(isActive);
    if (_selectedCard)
        _selectedCard->UpdateButtons(isActive);
}

void SquadCardCollectionPresenter::PlaceEntityInSlot(int slotId, int unitId) {
    // A unit may stand in one slot only, so moving it from slot 1 to slot 3 empties slot 1.
    // Clearing comes first because both can be the same slot, and the reverse order would leave it
    // empty.
    if (const std::optional<int> oldSlot = _tab.Section.GetSlotWithUnit(unitId))
        _tab.Section.ClearSlot(*oldSlot);
    _tab.Section.PlaceUnitInSlot(slotId, unitId);
    _saves.SaveProgress(services::SaveReason::PlaceUnitInSquadSlot,
                        fmt::format("{0} id: {1}, slot: {2}", _tab.UnitType, unitId, slotId));

    // Raised after the change is in the progress, so listeners see the new squad. UpdateCards
    // comes last and ends the selection of card and slot.
    ItemPlacedInSlot.Invoke();
    _slots.UpdateSlots();
    UpdateCards();
}

} // namespace meta
