/*
 * Binds the shared slot row logic to champions in battle. The base class calls the private
 * overrides to learn which config rows to use, which squad tab a click opens, and which unit and
 * model belong in a slot.
 */
#pragma once

#include "meta/collection/slots/BaseSlotCollectionService.h"

namespace services {
class ISaveLoadService;
}

namespace meta {

class ChampionsConfig;

/// The slots on the wall into which champions are hired during a battle.
class ChampionBattleSlotCollectionService final : public BaseSlotCollectionService {
public:
    INJECT(ChampionBattleSlotCollectionService(SlotsConfig& config, data::IPrefabFactory& prefabs,
                                               ISquadWindowService& squadWindow, ChampionsConfig& champions,
                                               services::ISaveLoadService& saves))
        : BaseSlotCollectionService(config, prefabs, squadWindow), _champions(champions), _saves(saves) {}

private:
    // The enum needs its namespace here, because inside the class the plain name SlotType means
    // this method.
    meta::SlotType SlotType() const override { return meta::SlotType::ChampionBattle; }
    UnitType SquadTab() const override;
    std::optional<int> GetEntityIdInSlot(int slotIndex) const override;
    std::pair<std::string, std::string> ModelOf(int unitId) const override;

    ChampionsConfig& _champions;
    services::ISaveLoadService& _saves;
};

} // namespace meta
