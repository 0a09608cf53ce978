/*
 * Keeps a row of scene slots in step with the slot config and with the unit ids that a derived
 * class reports. One index links it all: the place in _slots, the slot id and the place in Rows().
 * UpdateSlots hands out those ids, and OnSlotClicked later uses them to find the unlock, so it
 * must run before clicks are handled. Units are spawned and given back through the prefab factory,
 * and the slots themselves remember who stands in them.
 */
#include "meta/collection/slots/BaseSlotCollectionService.h"

#include "battle/frame/views/EntityBehaviour.h"
#include "battle/model/GameEntity.h"
#include "battle/session/battlefield/Slots.h"
#include "data/prefabs/PrefabFactory.h"
#include "meta/collection/squad/ISquadWindowService.h"
#include "ui/fly/FlyTextService.h"

#include <algorithm>

namespace meta {

using battle::BaseSlot;

void BaseSlotCollectionService::SetMainWindowClickAction() {
    SetClickAction([service = Ref<BaseSlotCollectionService>(*this)](BaseSlot& slot) { service->OnSlotClicked(slot); });
}

void BaseSlotCollectionService::SetClickAction(const std::function<void(BaseSlot&)>& action) {
    for (const Ref<BaseSlot>& slot : _slots)
        slot->SetClickAction(action);
}

void BaseSlotCollectionService::UpdateSlots() {
    bool isNextToOpen = true;
    for (size_t index = 0; index < _slots.size(); ++index) {
        BaseSlot& slot = *_slots[index];
        // A scene slot beyond the configured rows has no unlock; it counts as locked and stays
        // hidden.
        const data::IUnlock* unlock = index < Rows().size() ? Rows()[index].Unlock.get() : nullptr;
        const bool isLocked = !unlock || unlock->IsLocked();
        slot.SetSlotId(static_cast<int>(index));
        slot.SetLocked(isLocked);

        // The exchange runs only for a locked slot that has a row, so the first such slot uses up
        // the flag. With rows open, locked, locked, slots 0 and 1 are shown and slot 2 is hidden.
        const bool isAnnounced = unlock && isLocked && std::exchange(isNextToOpen, false);
        if (isAnnounced)
            slot.SetLockedText(unlock->GetShortDescription());
        slot.SetActive(!isLocked || isAnnounced);
    }
}

int BaseSlotCollectionService::GetUnlockedSlotsCount() const {
    return SlotUtils::GetUnlockedSlotsCount(Rows());
}

int BaseSlotCollectionService::GetOccupiedSlotsCount() const {
    return static_cast<int>(std::ranges::count_if(_slots, [](const Ref<BaseSlot>& slot) { return slot->HasEntity(); }));
}

std::optional<int> BaseSlotCollectionService::GetFreeSlotId() const {
    // The count is used as a range from index 0, which relies on slots opening in row order. The
    // minimum keeps the index inside _slots: 5 open rows with 3 scene slots search 0 to 2.
    const int openCount = std::min(GetUnlockedSlotsCount(), static_cast<int>(_slots.size()));
    for (int index = 0; index < openCount; ++index) {
        if (!_slots[index]->HasEntity())
            return index;
    }
    return std::nullopt;
}

void BaseSlotCollectionService::SetupEntityInFreeSlot(int unitId) {
    if (const std::optional<int> slotIndex = GetFreeSlotId())
        SetupEntityInSlot(*slotIndex, unitId);
}

void BaseSlotCollectionService::SetupEntityInSlot(int slotIndex, int unitId) {
    BaseSlot& slot = *_slots.at(slotIndex);
    SceneObject& unit = SpawnEntity(slot, unitId);
    slot.SetEntity(&unit, unitId);
    // The hook runs last, so an override finds the slot already holding the new unit.
    OnSetupSlot(slot, &unit);
}

void BaseSlotCollectionService::UpdateEntitiesInSlots() {
    for (int index = 0; index < std::ssize(_slots); ++index) {
        if (const std::optional<int> unitId = GetEntityIdInSlot(index)) {
            // The unit is spawned anew even if the slot already holds the same one.
            SetupEntityInSlot(index, *unitId);
        } else {
            ReleaseEntity(*_slots[index]);
            OnSetupSlot(*_slots[index], nullptr);
        }
    }
}

void BaseSlotCollectionService::ReleaseSlots() {
    for (const Ref<BaseSlot>& slot : _slots) {
        slot->SetInBattleState(false);
        ReleaseEntity(*slot);
    }
}

battle::GameEntity* BaseSlotCollectionService::GetEntityOfUnit(int unitId) const {
    for (const Ref<BaseSlot>& slot : _slots) {
        if (!slot->HasEntity() || slot->EntityId() != unitId)
            continue;
        // A champion's view still holds the entity of its last battle until it is bound again.
        battle::GameEntity* entity = slot->Entity()->RequireComponent<battle::EntityBehaviour>().Entity();
        // The first slot holding the unit decides the result; a disabled entity counts as none.
        return entity && entity->IsEnabled() ? entity : nullptr;
    }
    return nullptr;
}

const std::vector<SlotData>& BaseSlotCollectionService::Rows() const {
    return _config.Data().at(SlotType());
}

void BaseSlotCollectionService::OnSlotClicked(BaseSlot& slot) {
    const data::IUnlock& unlock = *Rows().at(slot.SlotId()).Unlock;
    if (unlock.IsLocked())
        ui::FlyTextService::Create(slot.Object(), unlock.GetDescription());
    else
        _squadWindow.Show(SquadTab());
}

SceneObject& BaseSlotCollectionService::SpawnEntity(BaseSlot& slot, int unitId) {
    // The model is looked up before the old unit is released, so a lookup that throws leaves the
    // slot as it was.
    const auto [folder, name] = ModelOf(unitId);
    ReleaseEntity(slot);
    return _prefabs.Get(&slot.Object(), folder, name, slot.Object().Position());
}

void BaseSlotCollectionService::ReleaseEntity(BaseSlot& slot) {
    if (SceneObject* unit = slot.Entity())
        _prefabs.Release(*unit);
    // The slot must forget the unit once the factory has it back, or HasEntity would still report
    // it.
    slot.ClearEntity();
}

} // namespace meta
