/*
 * Runs the castle through a battle: it is created once at the start, its health is passed to the
 * castle service in each step, and its death is handled by two systems in turn. Those two match
 * the same Dead and ProcessingDeath flags, so their order in the feature matters.
 */
#include "battle/units/castle/CastleFeature.h"

#include "battle/frame/views/EntityBehaviour.h"
#include "battle/session/battlefield/BattlefieldService.h"
#include "battle/units/UnitSystem.h"
#include "battle/units/castle/CastleFactory.h"
#include "framework/systems/SystemFactory.h"
#include "meta/collection/castle/CastleService.h"
#include "meta/collection/castle/CastleView.h"

namespace battle {
namespace {

using M = GameMatcher;

class InitializeCastleSystem final : public IInitializeSystem {
public:
    INJECT(InitializeCastleSystem(ICastleFactory& castles, BattlefieldService& battlefield))
        : _castles(castles), _battlefield(battlefield) {}

    // Needs a current battlefield whose castle view already has its entity behaviour.
    void Initialize() override { _castles.CreateCastle(*_battlefield.Current().CastleView->EntityBehaviour); }

private:
    ICastleFactory& _castles;
    BattlefieldService& _battlefield;
};

class UpdateCastleHPViewSystem final : public UnitSystem {
public:
    INJECT(UpdateCastleHPViewSystem(GameContext& game, meta::CastleService& service))
        : UnitSystem(game, M::AllOf(M::Castle, M::CurrentHp, M::MaxHp)), _service(service) {}

private:
    void Process(GameEntity& castle) override {
        // The service works in whole points, so 99.7 shows as 99 and 0.4 as 0. Comparing after
        // truncation keeps small losses within one point from updating the display.
        const int health = math::TruncateToInt(castle.CurrentHp());
        if (health != _service.CurrentHp())
            _service.ShowCurrentHp(health);
    }

    meta::CastleService& _service;
};

/// The castle has no mana in battle, so there is none to farm or to show.
class CastleManaSystem final : public IExecuteSystem {
public:
    void Execute() override {}
};

using FarmCastleManaSystem = CastleManaSystem;
using UpdateCastleManaViewSystem = CastleManaSystem;

class CastleDeathSystem final : public UnitSystem {
public:
    INJECT(CastleDeathSystem(GameContext& game)) : UnitSystem(game, M::AllOf(M::Castle, M::Dead, M::ProcessingDeath)) {}

private:
    // Only marks the castle as destructed; the entity itself is not destroyed here.
    void Process(GameEntity& castle) override { castle.SetDestructed(); }
};

class FinalizeCastleDeathProcessingSystem final : public UnitSystem {
public:
    INJECT(FinalizeCastleDeathProcessingSystem(GameContext& game))
        : UnitSystem(game, M::AllOf(M::Castle, M::Dead, M::ProcessingDeath)) {}

private:
    // Clearing the flag takes the castle out of both death groups, so its death is processed once.
    void Process(GameEntity& castle) override { castle.SetProcessingDeath(false); }
};

} // namespace

CastleFeature::CastleFeature(ISystemFactory& systems) {
    // FinalizeCastleDeathProcessingSystem must stay behind CastleDeathSystem: were the flag
    // cleared first, the latter would find no castle to mark.
    AddSystems<InitializeCastleSystem, FarmCastleManaSystem, UpdateCastleHPViewSystem, UpdateCastleManaViewSystem,
               CastleDeathSystem, FinalizeCastleDeathProcessingSystem>(systems);
}

} // namespace battle
