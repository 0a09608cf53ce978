/*
 * Tells the slot base class what to show in the tower slots. The save says which turret the player
 * put in a slot, and the turrets table says whether that turret exists and which model it has. The
 * slots are refreshed on initialisation and again each time the squad window reports a placement.
 */
#include "battle/units/turrets/TurretSlotCollectionService.h"

#include "battle/session/battlefield/Slots.h"
#include "battle/units/turrets/TurretFactory.h"
#include "battle/units/turrets/TurretsConfig.h"
#include "meta/collection/squad/ISquadWindowService.h"
#include "services/progress/PlayerProgress.h"

namespace battle {

TurretSlotCollectionService::TurretSlotCollectionService(meta::SlotsConfig& slots, data::IPrefabFactory& prefabs,
                                                         services::ISaveLoadService& saves, TurretsConfig& turrets,
                                                         meta::ISquadWindowService& squadWindow)
    : BaseSlotCollectionService(slots, prefabs, squadWindow), _saves(saves), _turrets(turrets) {
    Listen(squadWindow.EntityPlacedInSlot, [this] { UpdateEntitiesInSlots(); });
}

meta::UnitType TurretSlotCollectionService::SquadTab() const {
    return meta::UnitType::Turret;
}

std::optional<int> TurretSlotCollectionService::GetEntityIdInSlot(int slotIndex) const {
    // A save may name a turret that the table no longer has.
    const std::optional<int> turretId = _saves.Progress().Turrets.GetUnitInSlot(slotIndex);
    // An id unknown to the table reads as an empty slot. `ModelOf` relies on such a check, because
    // its lookup treats a missing id as an error.
    return turretId && _turrets.Find(*turretId) ? turretId : std::nullopt;
}

std::pair<std::string, std::string> TurretSlotCollectionService::ModelOf(int turretId) const {
    return {TurretFactory::TurretsFolder, _turrets[turretId].Model};
}

// A null turret means that the slot is empty, and only then is the floor shown.
void TurretSlotCollectionService::OnSetupSlot(BaseSlot& slot, SceneObject* turret) {
    slot.SetFloorActive(turret == nullptr);
}

} // namespace battle
