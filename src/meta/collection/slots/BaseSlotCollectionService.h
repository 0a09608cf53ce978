#pragma once

#include "meta/collection/slots/SlotsConfig.h"

namespace data {
class IPrefabFactory;
}

namespace battle {
class BaseSlot;
class GameEntity;
} // namespace battle

namespace meta {

enum class UnitType;
class ISquadWindowService;

/// One row of slots on the castle: which are open, and which unit's object stands in each.
class BaseSlotCollectionService : public Owner {
public:
    template <class Slot>
    void Init(const std::vector<Ref<Slot>>& slots) {
        _slots.assign(slots.begin(), slots.end());
        UpdateSlots();
        SetMainWindowClickAction();
        OnInit();
    }

    /// A click opens the squad window, or says why the slot is locked.
    void SetMainWindowClickAction();
    void SetClickAction(const std::function<void(battle::BaseSlot&)>& action);
    /// Shows the open slots and the first locked one.
    void UpdateSlots();

    int GetUnlockedSlotsCount() const;
    int GetOccupiedSlotsCount() const;
    std::optional<int> GetFreeSlotId() const;
    bool HasFreeSlots() const { return GetFreeSlotId().has_value(); }

    /// Does nothing when no slot is free.
    void SetupEntityInFreeSlot(int unitId);
    void SetupEntityInSlot(int slotIndex, int unitId);
    /// Makes every slot hold what the save has in it.
    void UpdateEntitiesInSlots();
    /// Empties every slot and ends its battle state.
    void ReleaseSlots();

    /// The battle entity of the unit in a slot, or null.
    battle::GameEntity* GetEntityOfUnit(int unitId) const;

protected:
    BaseSlotCollectionService(SlotsConfig& config, data::IPrefabFactory& prefabs, ISquadWindowService& squadWindow)
        : _config(config), _prefabs(prefabs), _squadWindow(squadWindow) {}

    virtual meta::SlotType SlotType() const = 0;
    /// The tab of the squad window that fills this row.
    virtual UnitType SquadTab() const = 0;
    virtual std::optional<int> GetEntityIdInSlot(int slotIndex) const = 0;
    /// The resource folder and name of a unit's object.
    virtual std::pair<std::string, std::string> ModelOf(int unitId) const = 0;
    virtual void OnInit() {}
    virtual void OnSetupSlot(battle::BaseSlot&, SceneObject*) {}

private:
    const std::vector<SlotData>& Rows() const;
    void OnSlotClicked(battle::BaseSlot& slot);
    SceneObject& SpawnEntity(battle::BaseSlot& slot, int unitId);
    void ReleaseEntity(battle::BaseSlot& slot);

    SlotsConfig& _config;
    data::IPrefabFactory& _prefabs;
    ISquadWindowService& _squadWindow;
    std::vector<Ref<battle::BaseSlot>> _slots;
};

} // namespace meta
