/*
 * On initialize, binds the current battlefield's ground view to a new entity; on each execute,
 * marks every entity that has a view position as grounded unless it carries jump data.
 */
#include "battle/frame/movement/GroundFeature.h"

#include "battle/frame/views/EntityBehaviour.h"
#include "battle/session/battlefield/BattlefieldService.h"
#include "framework/systems/SystemFactory.h"

namespace battle {

namespace {

class InitializeGroundSystem final : public IInitializeSystem {
public:
    INJECT(InitializeGroundSystem(IGroundFactory& grounds, BattlefieldService& battlefield))
        : _grounds(grounds), _battlefield(battlefield) {}

    // The current battlefield must already hold its ground view, since the pointer is dereferenced
    // here.
    void Initialize() override { _grounds.Create(*_battlefield.Current().Ground); }

private:
    IGroundFactory& _grounds;
    BattlefieldService& _battlefield;
};

class SetGroundedSystem2 final : public IExecuteSystem {
public:
    INJECT(SetGroundedSystem2(GameContext& game)) : _entities(game.GetGroup(GameMatcher::ViewWorldPosition)) {}

    // The flag is worked out afresh each time, so whoever ends a jump just removes the jump data
    // and need not restore it.
    void Execute() override {
        for (GameEntity& entity : _entities)
            entity.SetGrounded(!entity.HasJumpData());
    }

private:
    Group _entities;
};

} // namespace

GameEntity& GroundFactory::Create(EntityBehaviour& view) {
    GameEntity& ground = CreateGameEntity::Empty().SetGameGround();
    view.SetEntity(ground);
    return ground;
}

GroundFeature::GroundFeature(ISystemFactory& systems) {
    AddSystems<InitializeGroundSystem, SetGroundedSystem2>(systems);
}

} // namespace battle
