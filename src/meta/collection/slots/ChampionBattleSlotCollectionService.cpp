/*
 * Tells the base slot row which champion stands in a slot, read from the saved progress, and which
 * model to spawn for it, taken from that champion's config entry.
 */
#include "meta/collection/slots/ChampionBattleSlotCollectionService.h"

#include "meta/collection/champions/ChampionsConfig.h"
#include "meta/collection/units/UnitType.h"
#include "services/progress/PlayerProgress.h"

namespace meta {

UnitType ChampionBattleSlotCollectionService::SquadTab() const {
    return UnitType::Champion;
}

std::optional<int> ChampionBattleSlotCollectionService::GetEntityIdInSlot(int slotIndex) const {
    return _saves.Progress().Champions.GetUnitInSlot(slotIndex);
}

std::pair<std::string, std::string> ChampionBattleSlotCollectionService::ModelOf(int unitId) const {
    return {"Units/Champions/", _champions[unitId].Model};
}

} // namespace meta
