#pragma once

#include "meta/collection/slots/SlotsConfig.h"
#include "meta/collection/squad/SquadCard.h"
#include "meta/collection/squad/SquadWindow.h"

namespace data {
class IPrefabFactory;
}

namespace services {
class ISaveLoadService;
class SlottedSaveData;
} // namespace services

namespace meta {

class IBankWindowService;
class UnitInfoDataService;

/// What one tab of the squad window works on.
struct SquadTab {
    static SquadTab Of(meta::UnitType unitType, services::ISaveLoadService& saves);

    meta::UnitType UnitType;
    meta::SlotType SlotType;
    services::SlottedSaveData& Section;
};

/// The order of the cards: the squad first, then the most precious.
struct UnitsComparer {
    bool operator()(const UnitInfoData& left, const UnitInfoData& right) const;
};

/// The slots of the open tab. The player may pick an empty slot first, and then a card for it.
class SquadSlotCollectionPresenter final : public Owner {
public:
    INJECT(SquadSlotCollectionPresenter(SquadWindow& window, SquadTab& tab, SquadCardContainer& cards,
                                        SlotsConfig& slots, IUnitInfoWindowService& infoWindow,
                                        UnitInfoDataService& units, IBankWindowService& bank))
        : _widgets(window.SquadSlots),
          _tab(tab),
          _cards(cards),
          _slots(slots),
          _infoWindow(infoWindow),
          _units(units),
          _bank(bank) {}

    void UpdateSlots();
    /// While it is on, the open slots are lit and a tap on one raises `SlotClicked`.
    void SetSlotSelectingActive(bool isActive);

    /// The empty slot that waits for a card.
    std::optional<int> SelectedSlot() const { return _selectedSlot; }
    void DropSelectedSlot() { SetSelectedSlot(std::nullopt); }

    Event<int> SlotClicked;

private:
    const std::vector<SlotData>& Rows() const;
    void OnSlotClicked(SquadSlot& slot);
    void OfferShop(SquadSlot& slot);
    void SetSelectedSlot(std::optional<int> slotId);

    std::vector<Ref<SquadSlot>> _widgets;
    SquadTab _tab;
    SquadCardContainer& _cards;
    SlotsConfig& _slots;
    IUnitInfoWindowService& _infoWindow;
    UnitInfoDataService& _units;
    IBankWindowService& _bank;
    bool _isSelectingSlots = false;
    std::optional<int> _selectedSlot;
};

/// The cards of the open tab. The player may pick a card first, and then a slot for it.
class SquadCardCollectionPresenter final : public Owner {
public:
    INJECT(SquadCardCollectionPresenter(SquadWindow& window, SquadTab& tab, SquadSlotCollectionPresenter& slots,
                                        data::IPrefabFactory& prefabs, services::ISaveLoadService& saves,
                                        SquadCardContainer& cards, IUnitInfoWindowService& infoWindow,
                                        UnitInfoDataService& units));

    /// Replaces the cards of the tab that was open before.
    void Setup();
    /// Refreshes the cards where they are, and ends any selection.
    void UpdateCards();
    void ClearSelection();

    Event<> ItemPlacedInSlot;

private:
    std::vector<UnitInfoData> GetCardsData() const;
    void OnCardClicked(SquadCard& card);
    void OnInfoButtonClicked(SquadCardInfoButton& button);
    void SelectCard(SquadCard& card);
    void SetSlotSelectingActive(bool isActive);
    void PlaceEntityInSlot(int slotId, int unitId);

    Ref<SquadWindow> _window;
    SquadTab _tab;
    SquadSlotCollectionPresenter& _slots;
    data::IPrefabFactory& _prefabs;
    services::ISaveLoadService& _saves;
    SquadCardContainer& _cards;
    IUnitInfoWindowService& _infoWindow;
    UnitInfoDataService& _units;
    /// The card whose info panel is open.
    Ref<SquadCard> _selectedCard;
};

} // namespace meta
