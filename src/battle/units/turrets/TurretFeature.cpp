/*
 * Turns the turrets standing in the battlefield's tower slots into battle entities that can
 * attack. Its one system walks the slots on initialisation; for each occupied slot the turret
 * factory builds an entity on the view already there, and the ability factory then adds the
 * attack. That order is needed because the ability takes its stats, owner id and position from the
 * finished turret.
 */
#include "battle/units/turrets/TurretFeature.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/frame/stats/UnitStats.h"
#include "battle/frame/views/EntityBehaviour.h"
#include "battle/session/battlefield/BattlefieldService.h"
#include "battle/units/turrets/TurretFactory.h"
#include "framework/systems/SystemFactory.h"
#include "services/progress/PlayerProgress.h"

namespace battle {
namespace {

class InitializeTurretsSystem final : public IInitializeSystem {
public:
    INJECT(InitializeTurretsSystem(BattlefieldService& battlefield, ITurretFactory& turrets, IAbilityFactory& abilities,
                                   services::ISaveLoadService& saves))
        : _battlefield(battlefield), _turrets(turrets), _abilities(abilities), _saves(saves) {}

    void Initialize() override {
        for (const Ref<TowerSlot>& slot : _battlefield.Current().TowerSlots) {
            if (slot->HasEntity())
                Arm(slot->Entity()->RequireComponent<EntityBehaviour>(), slot->EntityId());
        }
    }

private:
    // A turret without a saved level gets the initial one. The rarity is the same for every slot
    // turret, so it is the level that varies with the player's progress.
    void Arm(EntityBehaviour& view, int turretId) {
        // The level that the turret's card shows.
        const int level = _saves.Progress().Turrets.Levels().GetOr(turretId, services::BaseSaveData::InitialLevel);
        const GameEntity& turret = _turrets.CreateTurret(view, turretId, level, meta::UnitRarity::Common);
        // The attack may be null; such a turret stands in its slot without an ability.
        if (const AbilityStatsPtr& attack = turret.TurretStats().Attack)
            _abilities.CreateAbility(attack, turret.Id(), turret.Position()).SetCooldownUp();
    }

    BattlefieldService& _battlefield;
    ITurretFactory& _turrets;
    IAbilityFactory& _abilities;
    services::ISaveLoadService& _saves;
};

} // namespace

TurretFeature::TurretFeature(ISystemFactory& systems) {
    AddSystems<InitializeTurretsSystem>(systems);
}

} // namespace battle
