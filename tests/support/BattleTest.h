#pragma once

#include "battle/model/Feature.h"
#include "framework/systems/SystemFactory.h"
#include "support/EngineTest.h"
#include "support/Tables.h"

namespace tests {

/// A battle world with the battle's real services and presets, and tables that start empty. Services are made when
/// first asked for, so a test pays only for the systems it runs:
///
///     Fill<battle::AlliesConfig>("1 | Squire | ...");
///     RunEachStep<battle::LifetimeFeature, battle::ProcessDestructedFeature>();
///     Step(3);
class BattleTest : public EngineTest {
protected:
    /// Exact in binary, so that sums of steps are too.
    static constexpr float StepSeconds = 0.125f;

    BattleTest();

    template <class Service>
    static Service& Get() {
        return framework::DiWrapper::Resolver().Get<Service>();
    }

    template <class Table>
    static void Fill(std::string_view rows) {
        FillTable(Get<Table>(), rows);
    }

    /// Adds systems, features or a whole root to the fixed step, and initialises them.
    template <class... Systems>
    void RunEachStep() {
        (Start(framework::DiWrapper::Create<Systems>(), _fixedRoot), ...);
    }

    template <class... Systems>
    void RunEachFrame() {
        (Start(framework::DiWrapper::Create<Systems>(), _frameRoot), ...);
    }

    /// Each is one fixed step, its physics pass and one frame.
    void Step(int count = 1);

    static battle::GameEntity& NewEntity() { return battle::CreateGameEntity::Empty(); }
    /// An entity with a virtual body.
    static battle::GameEntity& NewEntityAt(engine::Vector3 position);
    bool Exists(int id) const { return Game.GetEntityWithId(id) != nullptr; }

    battle::GameContext& Game = battle::Contexts::SharedInstance().Game;

private:
    static void Start(const std::shared_ptr<engine::ecs::ISystem>& system, engine::ecs::Systems& root);

    engine::ecs::Systems _fixedRoot;
    engine::ecs::Systems _frameRoot;
    engine::Subscription _fixedPass;
    engine::Subscription _framePass;
};

} // namespace tests
