#pragma once

#include "meta/collection/slots/BaseSlotCollectionService.h"

namespace services {
class ISaveLoadService;
}

namespace battle {

class TurretsConfig;

/// The tower slots, which hold the turrets that the player has placed, in the menu and in battle alike.
class TurretSlotCollectionService final : public meta::BaseSlotCollectionService {
public:
    INJECT(TurretSlotCollectionService(meta::SlotsConfig& slots, data::IPrefabFactory& prefabs,
                                       services::ISaveLoadService& saves, TurretsConfig& turrets,
                                       meta::ISquadWindowService& squadWindow));

private:
    meta::SlotType SlotType() const override { return meta::SlotType::Turret; }
    meta::UnitType SquadTab() const override;
    std::optional<int> GetEntityIdInSlot(int slotIndex) const override;
    std::pair<std::string, std::string> ModelOf(int turretId) const override;
    void OnInit() override { UpdateEntitiesInSlots(); }
    void OnSetupSlot(BaseSlot& slot, SceneObject* turret) override;

    services::ISaveLoadService& _saves;
    TurretsConfig& _turrets;
};

/// What a tap on a tower slot does during a battle.
class ITurretBattleClickHandler {
public:
    virtual ~ITurretBattleClickHandler() = default;

    virtual void OnBattleClick(BaseSlot& slot) = 0;
};

/// Turrets take no orders.
class TurretBattleClickHandler final : public ITurretBattleClickHandler {
public:
    void OnBattleClick(BaseSlot&) override {}
};

} // namespace battle
